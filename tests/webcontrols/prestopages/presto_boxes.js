// Presto Opera's select boxes played by name, as a test plays them: choices
// in the drop-down window of combo boxes, and a set of items of a list box
// whose last items lie below its visible area.
var page = host.browser("presto").open("pages/boxes.html");

var plant = page.find("#plant");
plant.SelectItem("Fern");
if (page.dom("#plant").selectedIndex != 3) Log.Error("Fern was not chosen.", plant.wText);
plant.SelectItem(0);
if (plant.wText != "Rose") Log.Error("Rose was not chosen.", plant.wText);
var single = page.find("#single");
single.SelectItem("Only");
if (single.wSelectedIndex != 0) Log.Error("The only option was not chosen.", single.wText);

var tools = page.find("#tools");
tools.MultiSelect("Rake;Hose");
if (tools.wSelectedItems != "Rake;Hose") Log.Error("The tools are not the rake and the hose.", tools.wSelectedItems);
if (page.dom("#tools").scrollTop == 0) Log.Error("The list was not scrolled down to the hose.");
var rake = tools.wItemBounds("Rake");
if (rake.Height != 16 || rake.Top < 1) Log.Error("The rake's bounds are wrong.", rake.Top + " " + rake.Height);
