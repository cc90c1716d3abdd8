// One handler on the list hears the clicks of every button in it (the click
// bubbles) and takes the item away.
var page = host.browser().open("list_shrinks.html");
page.dom("#steep button").click();
if (page.findAll("#tasks li").length != 2) Log.Error("The task was not taken away.");
if (page.findAll("#steep").length != 0) Log.Error("The wrong task went.");
if (page.dom("#left").innerText != "2 left") Log.Error("The count is wrong.", page.dom("#left").innerText);
