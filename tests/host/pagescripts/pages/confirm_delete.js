// confirm() asks with the page's question.
var page = host.browser().open("confirm_delete.html");
page.find("#delete").ClickButton();
if (page.dialog().wMessage != "Delete order 17?") Log.Error("The question is not the page's.", page.dialog().wMessage);
if (page.dom("#state").innerText != "Order 17") Log.Error("The page did not wait for the answer.");
