// window.location of a local page: its file, and a new address leaves it.
var page = host.browser().open("location.html");
var where = page.dom("#where");
if (where.innerText != "location.html") Log.Error("The page does not know its file.", where.innerText);
page.dom("#leave").click();
host.wait(200);
var gone = false;
try { where.innerText; } catch (e) { gone = true; }
if (!gone) Log.Error("The page did not go away.");
