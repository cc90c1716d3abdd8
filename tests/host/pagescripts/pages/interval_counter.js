// An interval on the run's clock: three seconds counted, then it stops.
var page = host.browser().open("interval_counter.html");
host.wait(4500);
if (page.dom("#seconds").innerText != "3") Log.Error("The count did not stop at three.", page.dom("#seconds").innerText);
if (page.dom("#state").innerText != "Ready") Log.Error("The tea is not ready.");
