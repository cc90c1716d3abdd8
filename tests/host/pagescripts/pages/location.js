// window.location of a local page: its file, and a new address leaves it.
var page = host.browser().open("location.html");
if (page.dom("#where").innerText != "location.html") Log.Error("The page does not know its file.", page.dom("#where").innerText);
page.find("#leave").ClickButton();
host.wait(200);
var gone = false;
try { page.dom("#where"); } catch (e) { gone = true; }
if (!gone) Log.Error("The page did not go away.");
