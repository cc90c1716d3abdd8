// An alert while the page loads: the page shows it, and the rest of its
// script waits for the answer.
var page = host.browser().open("alert_at_load.html");
var shown = "";
try { page.dialog(); } catch (e) { shown = e.message; }
if (shown.indexOf("No plug-in made a test object of the dialog the page shows.") < 0)
  Log.Error("The page shows no alert.", shown);
if (page.dom("#state").innerText != "Loading") Log.Error("The script went on past its alert.");
