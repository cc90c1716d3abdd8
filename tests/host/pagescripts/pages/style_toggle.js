// style.display written by a handler shows and hides a paragraph.
var page = host.browser().open("style_toggle.html");
var more = page.find("#more");
more.ClickButton();
if (page.dom("#details").getBoundingClientRect().height == 0) Log.Error("The details did not show.");
if (page.dom("#more").innerText != "Hide details") Log.Error("The button did not change its label.");
more.ClickButton();
if (page.dom("#details").getBoundingClientRect().height != 0) Log.Error("The details did not hide again.");
