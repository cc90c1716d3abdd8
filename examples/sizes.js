// Picks a tin size from a single-line select whose sold-out sizes are
// disabled: the choice steps over them either way, and a sold-out size is
// refused (quietly, with ErrorMode 0) and leaves the choice as it was.
var page = host.browser().open("shop.html");

var size = page.find("#size");
size.SelectItem("Large");
if (size.wText != "Large") Log.Error("The large tin was not chosen.", size.wText);
size.SelectItem(0);
if (size.wText != "Small") Log.Error("The small tin was not chosen.", size.wText);
size.SelectItem(2);
size.ErrorMode = 0;
size.SelectItem("Family*");
if (size.wSelectedIndex != 2) Log.Error("A sold-out tin was chosen.", size.wText);
Log.Message("The tin is " + size.wText + ".");
