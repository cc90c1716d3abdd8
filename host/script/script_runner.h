// Plays one test script in a session: compiles it under its file name, runs
// it to its end, and ends it on the first script error or failed call with
// an error entry that names the file and line. The heap, with every object
// it handed to test objects, is gone when this returns.
#pragma once
#include <string>
#include <string_view>

#include "host/script/session.h"

namespace qx::host::script {

// `name` is the file name messages use; `source` the file's UTF-8 text.
TestStatus PlayScript(Session &session, const std::string &name, std::string_view source);

}  // namespace qx::host::script
