// confirm() opens the page's dialog (a confirmation, of which no plug-in
// makes a test object); the handler goes on with the test's answer.
var page = host.browser().open("confirm_delete.html");
page.find("#delete").ClickButton();
var shown = "";
try { page.dialog(); } catch (e) { shown = e.message; }
if (shown.indexOf("No plug-in made a test object of the dialog the page shows.") < 0)
  Log.Error("The page shows no confirmation.", shown);
page.dialogButtons().Dismiss();
if (page.dom("#state").innerText != "Kept") Log.Error("The page did not take the answer.");
