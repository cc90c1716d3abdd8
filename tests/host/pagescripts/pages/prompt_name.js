// prompt() asks with the page's text and offers its default.
var page = host.browser().open("prompt_name.html");
page.find("#ask").ClickButton();
var dialog = page.dialog();
if (dialog.wMessage != "Your name:") Log.Error("The prompt says something else.", dialog.wMessage);
if (dialog.wValue != "Guest") Log.Error("The prompt does not offer the default.", dialog.wValue);
dialog.wValue = "Ada";
if (dialog.wValue != "Ada") Log.Error("The name was not typed into the prompt.", dialog.wValue);
