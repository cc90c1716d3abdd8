// alert() opens the page's dialog with the page's message; the page waits
// for it to be answered.
var page = host.browser().open("alert_saved.html");
page.find("#save").ClickButton();
var dialog = page.dialog();
if (dialog.wMessage != "Your note was saved.") Log.Error("The alert says something else.", dialog.wMessage);
if (page.dom("#state").innerText != "Not saved") Log.Error("The page went on before the alert was answered.");
