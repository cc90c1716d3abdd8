// A script that fails is a warning in the log; the page's next script and
// the test go on.
var page = host.browser().open("script_error.html");
if (page.dom("#first").innerText != "yes") Log.Error("The script did not run up to its error.");
if (page.dom("#second").innerText != "yes") Log.Error("The next script did not run.");
