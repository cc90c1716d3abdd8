// Scripts from files beside the page run in document order before the page's
// own; one outside the page's folder is refused with a warning.
var page = host.browser().open("script_src.html");
if (page.dom("#heading").innerText != "Hello, tea lovers!") Log.Error("The script file did not run first.", page.dom("#heading").innerText);
