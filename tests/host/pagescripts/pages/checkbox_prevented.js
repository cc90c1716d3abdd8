// A check box whose click a handler prevents stays as it was.
var page = host.browser().open("checkbox_prevented.html");
var terms = page.dom("#terms");
terms.click();
host.wait(100);
if (terms.checked) Log.Error("A prevented click checked the box.");
if (page.dom("#said").innerText != "Read the terms first.") Log.Error("The page did not say why.");
var locked = page.dom("#locked");
locked.click();
host.wait(100);
if (!locked.checked) Log.Error("A handler answering false did not keep the box checked.");
