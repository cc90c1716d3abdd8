// The host's web-testing options that a browser plug-in forwards to the hook
// loader of a process, each read by GUID, converted, and passed under its key.
#pragma once
#include <oaidl.h>

#include <optional>
#include <span>

#include "qxcom/variant.h"

namespace qxOpenApps {

enum class OptionConversion {
  RecognitionMode,  // text: 0 "DOM", 1 "Tag", 2 "Hybrid", 3 anything else
  IsName,           // text: true when it is "Name"
  Boolean,          // the automation boolean as read
  TextList,         // table: the non-empty texts of column 0, one a line
  PatternList,      // table: the used patterns, one a line
};

struct ForwardedOption {
  GUID option;
  OptionConversion conversion;
  GUID key;
};

// The value to pass for an option read as value; none when the read failed
// or the value does not convert.
std::optional<qx::com::Variant> ConvertOption(OptionConversion conversion, const VARIANT &value);

// The options as the Chrome and Safari plug-ins forward them, in order.
std::span<const ForwardedOption> WebTestingOptions();
// The same but the last, the table of patterns, which Opera's hook does not
// take.
std::span<const ForwardedOption> WebTestingOptionsWithoutPatterns();

// Reads each option from the root, in order, and passes it to the loader
// when the read and the conversion succeed; the loader's answers are not
// looked at.
void ForwardOptions(IUnknown *root, IDispatch *loader, std::span<const ForwardedOption> options);

}  // namespace qxOpenApps
