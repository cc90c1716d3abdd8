// Elements the page's styles hide have no box and take no click; the test
// finds out as it would in a browser: the check boxes stay unchecked, with
// the same failure, and the hidden button's handler never runs.
var page = host.browser().open("hidden_element.html");
var box = page.dom("#expert").getBoundingClientRect();
if (box.width != 0 || box.height != 0) Log.Error("A check box inside a hidden block has a box.");
var expert = page.find("#expert");
expert.ErrorMode = 0;
expert.ClickChecked(true);
if (page.dom("#expert").checked) Log.Error("A hidden check box was checked by a click.");
var inline = page.find("#inline");
inline.ErrorMode = 0;
inline.ClickChecked(true);
if (page.dom("#inline").checked) Log.Error("A check box hidden by its style was checked.");
var ghost = page.find("#ghost");
ghost.ClickButton();
if (page.dom("#said").innerText != "nothing") Log.Error("A click reached an invisible button.");
