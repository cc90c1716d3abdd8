// Fills the page's dialogs: the prompt for a gift card note, and the login
// dialog of the shop's account. The password goes into the dialog's text
// box and nowhere else: no log entry, no report holds it.
var page = host.browser().open("shop.html");

page.find("#card-note").ClickButton();
var prompt = page.dialog();
Log.Message("The page asks: " + prompt.wMessage);
if (prompt.wValue != "Happy birthday") Log.Error("The note does not start as the page offers it.", prompt.wValue);
prompt.wValue = "Enjoy the tea";
if (prompt.wValue != "Enjoy the tea") Log.Error("The note was not taken.", prompt.wValue);

// The shop opened anew, without the prompt, asks for a login.
page = host.browser().open("shop.html");
page.find("#sign-in").ClickButton();
var login = page.dialog();
login.wUserName = "tea.lover";
login.wPassword = "Oolong-7431";
if (login.wUserName != "tea.lover") Log.Error("The user name was not taken.", login.wUserName);
Log.Message("Signed in as " + login.wUserName + ".");
