// A page whose script allocates without end cannot be opened: the run says why.
host.browser().open("memory_hog.html");
Log.Error("The page opened although its script takes all memory.");
