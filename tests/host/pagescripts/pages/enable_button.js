// A button the page enables once the terms are accepted.
var page = host.browser().open("enable_button.html");
if (!page.dom("#pay").disabled) Log.Error("The pay button is enabled too early.");
page.find("#agree").ClickChecked(true);
if (page.dom("#pay").disabled) Log.Error("Accepting the terms did not enable the pay button.");
page.find("#pay").ClickButton();
if (page.dom("#paid").innerText != "Paid") Log.Error("The payment did not happen.");
