// A click goes down in the capture phase and bubbles up from where it
// landed; stopPropagation ends its way up.
var page = host.browser().open("bubbling.html");
page.control("#label").Click(-1, -1, 0);
host.wait(100);
var path = page.dom("#path").innerText;
if (path != "document > label > item > menu > body") Log.Error("The click took another way.", path);
page.find("#quiet").ClickButton();
path = page.dom("#path").innerText;
if (path != "document > label > item > menu > body > document > quiet") Log.Error("The quiet click went on up.", path);
