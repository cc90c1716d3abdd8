// Fails on purpose, to show an error in the log and the report: the page
// offers no free delivery, which this test expects. The error entry carries
// a picture of the screen as it was.
var page = host.browser().open("shop.html");

var intro = page.dom("#intro").innerText;
if (intro.indexOf("free delivery") < 0)
  Log.Error("The shop does not offer free delivery.", "The introduction reads: " + intro);
Log.Message("The test went on after the error.");
