// alert() opens the page's dialog (an alert, of which no plug-in makes a
// test object); the rest of the handler runs once it is answered.
var page = host.browser().open("alert_saved.html");
page.find("#save").ClickButton();
var shown = "";
try { page.dialog(); } catch (e) { shown = e.message; }
if (shown.indexOf("No plug-in made a test object of the dialog the page shows.") < 0)
  Log.Error("The page shows no alert.", shown);
page.dialogButtons().Accept();
if (page.dom("#state").innerText != "Saved") Log.Error("The page did not go on after the alert.");
