// A check box shows a hidden part of the form; what it shows can be used.
var page = host.browser().open("show_panel.html");
if (page.dom("#preview").getBoundingClientRect().height != 0) Log.Error("The card note shows before it is asked for.");
page.find("#gift").ClickChecked(true);
if (page.dom("#preview").getBoundingClientRect().height == 0) Log.Error("The card note did not show.");
page.find("#message").SetText("Enjoy");
page.find("#preview").ClickButton();
if (page.dom("#card").innerText != "Card: Enjoy") Log.Error("The preview is wrong.", page.dom("#card").innerText);
