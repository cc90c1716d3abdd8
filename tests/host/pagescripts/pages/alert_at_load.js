// An alert while the page loads: the page shows it, and the rest of its
// script waits for the answer.
var page = host.browser().open("alert_at_load.html");
if (page.dialog().wMessage != "Welcome to the shop.") Log.Error("The welcome did not show.");
if (page.dom("#state").innerText != "Loading") Log.Error("The script went on past its alert.");
