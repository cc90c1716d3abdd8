// An element the page makes 500 ms after load, on the run's clock.
var page = host.browser().open("delayed_element.html");
if (page.findAll("#offer").length != 0) Log.Error("The offer is there at once.");
host.wait(400);
if (page.findAll("#offer").length != 0) Log.Error("The offer came before its time.");
host.wait(200);
if (page.findAll("#offer").length != 1) Log.Error("The offer did not come.");
else if (page.dom("#offer b").innerText != "Sencha") Log.Error("The offer is not for Sencha.");
if (page.findAll("#wait").length != 0) Log.Error("The waiting text stayed.");
