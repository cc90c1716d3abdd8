// The JavaScript test a recording becomes, which `qxhost run` plays: the
// page opened in the run's browser, then, gesture by gesture, the
// statements the recorder components generated, each as a comment with its
// description and a call on the object it applies to, found as a test
// writer finds it: page.find(selector) for the element's test object,
// page.control(selector) for the host's own control object of an element
// that has none. A gesture no statement came of is a comment naming it.
#pragma once
#include <filesystem>
#include <string>

#include "host/record/gesture_recording.h"

namespace qx::host::record {

struct TestSource {
  std::string gesturesName;  // the gestures file, as the header names it
  std::string browserName;
  std::string pagePath;  // the page as the test opens it, relative to the test's folder
};

std::string WriteTest(const Recording &recording, const TestSource &source);

}  // namespace qx::host::record
