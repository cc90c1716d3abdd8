// A form's submit handler validates the address and keeps the page.
var page = host.browser().open("form_submit.html");
page.find("#email").SetText("nobody");
page.find("#subscribe").ClickButton();
var status = page.dom("#status");
if (status.innerText != "That is no e-mail address.") Log.Error("A wrong address was taken.", status.innerText);
if (status.className != "error") Log.Error("The message is not marked as an error.", status.className);
page.find("#email").SetText("tea@example.org");
page.find("#subscribe").ClickButton();
if (status.innerText != "Subscribed tea@example.org.") Log.Error("The address was not taken.", status.innerText);
