// A page whose script never ends cannot be opened: the run says why.
host.browser().open("endless_loop.html");
Log.Error("The page opened although its script never ends.");
