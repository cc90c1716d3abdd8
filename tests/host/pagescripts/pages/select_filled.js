// A select the page fills at load: its options are there to pick, and the
// page hears of the pick.
var page = host.browser().open("select_filled.html");
var tea = page.find("#tea");
if (tea.wItemCount != 4) Log.Error("The page did not fill the list.", "" + tea.wItemCount);
tea.SelectItem("Oolong");
if (page.dom("#tea").value != "oolong") Log.Error("Oolong was not chosen.", page.dom("#tea").value);
