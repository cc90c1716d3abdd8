// Checks the shop page through its DOM elements: what the page says, how its
// controls start, and a click on a check box that the page answers.
var page = host.browser().open("shop.html");

var heading = page.dom("#heading");
Log.Message("The shop's heading is '" + heading.innerText + "'.");
if (heading.tagName != "H1") Log.Error("The heading is no H1 element.", heading.tagName);

var quantity = page.dom("#quantity");
if (quantity.maxLength != 3) Log.Error("The quantity takes " + quantity.maxLength + " digits, not 3.");
if (!page.dom("#price").readOnly) Log.Error("The price can be edited.");
if (!page.dom("#express").disabled) Log.Error("Express delivery is offered although it is sold out.");

var boxes = page.findAll("#options input[type=checkbox]");
Log.Message("The page offers " + boxes.length + " check boxes.");

var gift = page.dom("input[name=gift]");
gift.click();
host.wait(100);
if (!gift.checked) Log.Error("A click on the gift wrap check box did not check it.");

var secondary = page.dom("a.secondary");
Log.Message("The help link goes to " + secondary.href + ".");
