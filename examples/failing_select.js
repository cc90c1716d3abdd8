// Fails on purpose: the shop sells no mint tea, so the single-line select
// has no such item; the error entry lists the items it has, and the report
// shows the screen at that moment.
var page = host.browser().open("shop.html");

page.find("#tea").SelectItem("Mint");
page.find("#extras").SelectItem("Milk", true);
Log.Message("The order went on with the tea the page had chosen.");
