// An element the page makes 500 ms after load: the test waits for it as a
// user would, looking every 100 ms for up to five seconds, on either clock.
var page = host.browser().open("delayed_element.html");
for (var waited = 0; page.findAll("#offer").length == 0 && waited < 5000; waited += 100) host.wait(100);
if (page.findAll("#offer").length != 1) Log.Error("The offer did not come.");
else if (page.dom("#offer b").innerText != "Sencha") Log.Error("The offer is not for Sencha.");
if (page.findAll("#wait").length != 0) Log.Error("The waiting text stayed.");
