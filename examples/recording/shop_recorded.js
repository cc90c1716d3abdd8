// Recorded by qxhost record from shop_gestures.json in chrome.
var page = host.browser().open("../shop.html");

// type "2" into #coupon (line 4): no statement was recorded.

// Sets the state of the 'gift' checkbox to true.
page.find("#gift").ClickChecked(true);

// Sets the state of the 'newsletter' checkbox to false.
page.find("#newsletter").ClickChecked(false);

// click #pickup (line 7): no statement was recorded.

// Sets the state of the 'gift' checkbox to false.
page.find("#gift").ClickChecked(false);

// Sets the state of the 'gift' checkbox to true.
page.find("#gift").ClickChecked(true);

// click #add (line 10): no statement was recorded.

// right click #help (line 11): no statement was recorded.

// Clicks the 'terms' link.
page.control("#terms").Click();
