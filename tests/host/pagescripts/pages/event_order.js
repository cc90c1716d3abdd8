// A click on a text box comes as a browser sends it: press, focus,
// release, click.
var page = host.browser().open("event_order.html");
page.control("#field").Click(-1, -1, 0);
host.wait(100);
var seen = page.dom("#seen").innerText;
if (seen != "mousedown focus mouseup click") Log.Error("The events came in another order.", seen);
