// innerHTML builds elements through the page's parser; they are elements
// like those the page brought.
var page = host.browser().open("inner_html.html");
page.find("#quote").ClickButton();
if (page.dom("#result .price b").innerText != "12.00") Log.Error("The price is not there.");
var insure = page.dom("#insure");
insure.click();
host.wait(100);
if (!insure.checked) Log.Error("The check box the page made does not check.");
