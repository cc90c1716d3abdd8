// A radio button's change sets the price the page shows.
var page = host.browser().open("radio_choice.html");
page.find("#express").ClickButton();
if (page.dom("#cost").innerText != "9.50") Log.Error("Express did not change the price.", page.dom("#cost").innerText);
page.find("#standard").ClickButton();
if (page.dom("#cost").innerText != "4.00") Log.Error("Standard did not change the price back.");
