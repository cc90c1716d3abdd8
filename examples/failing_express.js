// Fails on purpose, to show an error in the log and the report: express
// delivery is sold out, so its check box is disabled. The check box's
// default error mode has the host log the failure as an error entry, with
// a picture of the screen; the test goes on to its end and then fails.
var page = host.browser().open("shop.html");

page.find("#gift").ClickChecked(true);
page.find("#express").ClickChecked(true);
Log.Message("The order went on without express delivery.");
