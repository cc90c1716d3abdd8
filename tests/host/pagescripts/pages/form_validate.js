// A button whose handler checks the form: an empty name is refused, a name
// is thanked.
var page = host.browser().open("form_validate.html");
page.find("#send").ClickButton();
var message = page.dom("#message");
if (message.innerText != "Please enter your name.") Log.Error("An empty name was not refused.", message.innerText);
page.find("#name").SetText("Ada");
page.find("#send").ClickButton();
if (message.innerText != "Thank you, Ada.") Log.Error("The name was not taken.", message.innerText);
