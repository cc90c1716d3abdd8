// The objects a test script starts from:
//   host.browser(name)        a browser ("chrome", "chrome31", "opera", "presto",
//                             "safari"); without a name the run's browser
//   browser.open(file)        opens a page file (relative to the test file) and
//                             answers the page; browser.page(n) the n-th opened
//   page.find(selector)       the test object of the first element the selector
//                             matches; page.findAll(selector) all of them, an
//                             array; page.dom(selector) the DOM element itself
//   page.dialog()             the test object of the dialog the page shows
//   page.dialogButtons()      the host's own object of that dialog's buttons:
//                             Accept() presses OK, Dismiss() Cancel. A dialog
//                             that no step takes by one of these two before
//                             the next step, or within a second, is an error
//                             of the step that caused it, and is dismissed
//   host.wait(ms)             waits on the run's clock
//   Log.Message / Warning / Error (text, additionalText)
//   Options.get(id) / Options.set(id, value)   host options by GUID text or by
//                             name: "delayBetweenEvents", "stateChangeTimeout",
//                             "captionCase", "defaultScheme"
#pragma once
#include <duktape.h>

namespace qx::host::script {

void InstallHostObjects(duk_context *context);

}  // namespace qx::host::script
