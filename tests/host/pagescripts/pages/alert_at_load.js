// An alert while the page loads: the page shows it, and the rest of its
// script runs once the test answers it.
var page = host.browser().open("alert_at_load.html");
var shown = "";
try { page.dialog(); } catch (e) { shown = e.message; }
if (shown.indexOf("No plug-in made a test object of the dialog the page shows.") < 0)
  Log.Error("The page shows no alert.", shown);
page.dialogButtons().Accept();
if (page.dom("#state").innerText != "Loaded") Log.Error("The script did not go on after its alert.");
