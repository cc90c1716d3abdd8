// Orders a tea through the page's test objects: types a quantity, checks
// gift wrap, picks up in the shop and orders. Every action writes its entry
// to the log.
var page = host.browser().open("shop.html");

page.find("#quantity").SetText("2");
page.find("#coupon").wText = "SPRING";
if (page.find("#coupon").wText != "SPRING") Log.Error("The coupon code was not taken.");

page.find("#gift").ClickChecked(true);
page.find("#newsletter").ClickChecked(false);

var pickup = page.find("#pickup");
pickup.ClickButton();
if (!pickup.wChecked) Log.Error("Pick-up was not chosen.");

page.find("#add").ClickButton();
Log.Message("The order is ready.", "Quantity " + page.find("#quantity").wText);
