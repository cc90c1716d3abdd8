// A list that grows by one item for every click.
var page = host.browser().open("list_grows.html");
var add = page.find("#add");
add.ClickButton();
add.ClickButton();
add.ClickButton();
var items = page.findAll("#basket li");
if (items.length != 3) Log.Error("The basket does not hold three tins.", "" + items.length);
if (items[2].innerText != "Tin 3") Log.Error("The last tin is not the third.", items[2].innerText);
if (page.dom("#count").innerText != "3 tins") Log.Error("The count is wrong.", page.dom("#count").innerText);
