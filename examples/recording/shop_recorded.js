// Recorded by qxhost record from shop_gestures.json in chrome.
var page = host.browser().open("../shop.html");

// Enters '15' into the 'quantity' text box.
page.find("#quantity").SetText("15");

// Enters '2' into the 'coupon' text box.
page.find("#coupon").SetText("2");

// Sets the state of the 'gift' checkbox to true.
page.find("#gift").ClickChecked(true);

// Sets the state of the 'newsletter' checkbox to false.
page.find("#newsletter").ClickChecked(false);

// Clicks the 'pickup' radio button.
page.find("#pickup").ClickButton();

// Selects the 'Cherry' item of the 'tea' combo box.
page.find("#tea").SelectItem("Cherry");

// Selects the 'Milk;Sugar' items of the 'extras' list box.
page.find("#extras").MultiSelect("Milk;Sugar");

// Selects the 'Large' item of the 'size' combo box.
page.find("#size").SelectItem("Large");

// Sets the state of the 'gift' checkbox to false.
page.find("#gift").ClickChecked(false);

// Sets the state of the 'gift' checkbox to true.
page.find("#gift").ClickChecked(true);

// Clicks the 'add' button.
page.find("#add").ClickButton();

// Clicks the 'terms' link.
page.control("#terms").Click();
