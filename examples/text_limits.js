// What a text box does with a text that is too long, and an already checked
// radio button: a warning and a message in the log, and the test goes on.
var page = host.browser().open("shop.html");

var coupon = page.find("#coupon");
coupon.SetText("WINTERSALE2026");
if (coupon.wText != "WINTERSA") Log.Error("The coupon code was not cut to 8 characters.", coupon.wText);

page.find("#post").ClickButton();

// With ErrorMode 0 a failure is neither logged nor raised.
var express = page.find("#express");
express.ErrorMode = 0;
express.ClickChecked(true);
