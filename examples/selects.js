// Picks a tea from the single-line select by caption, by index and by a
// wildcard, and the extras from the multi-line one; each selection is an
// entry in the log. The tea list opens and closes on its own first.
var page = host.browser().open("shop.html");

var tea = page.find("#tea");
tea.OpenDropDown();
if (!tea.wIsDropDownOpen) Log.Error("The tea list did not open.");
tea.CloseDropDown();
host.wait(500);
if (tea.wIsDropDownOpen) Log.Error("The tea list did not stay closed.");
tea.SelectItem("Banana");
if (page.dom("#tea").value != "Banana") Log.Error("Banana was not chosen.", page.dom("#tea").value);
tea.SelectItem(3);
if (tea.wText != "Darjeeling") Log.Error("The fourth tea was not chosen.", tea.wText);
tea.SelectItem("Ea*");
if (tea.wSelectedIndex != 4) Log.Error("Earl Grey was not chosen.", tea.wText);
tea.SelectItem(0);
if (tea.wText != "Apple") Log.Error("The first tea was not chosen.", tea.wText);

// Lemon and honey come selected; the order wants lemon and milk.
var extras = page.find("#extras");
extras.MultiSelect("Lemon;Milk");
var options = page.dom("#extras").options;
var chosen = [];
for (var i = 0; i < options.length; i++)
  if (options.item(i).selected) chosen.push(options.item(i).text);
if (chosen.join(";") != "Lemon;Milk") Log.Error("The extras are not lemon and milk.", chosen.join(";"));
extras.SelectItem("Sugar", true);
if (!extras.wSelected("Sugar")) Log.Error("Sugar was not added.");
Log.Message("The extras are " + extras.wSelectedItems + ".");
