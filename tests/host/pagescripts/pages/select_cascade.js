// Choosing a country fills the cities: the second list follows the first.
var page = host.browser().open("select_cascade.html");
if (page.dom("#city").options.length != 0) Log.Error("The cities are there before a country.");
page.find("#country").SelectItem("India");
var city = page.dom("#city");
if (city.options.length != 3) Log.Error("India's cities did not come.", "" + city.options.length);
if (city.options.item(0).text != "Darjeeling") Log.Error("The first city is wrong.", city.options.item(0).text);
page.find("#country").SelectItem("Japan");
if (page.dom("#city").options.length != 2) Log.Error("Japan's cities did not replace India's.");
