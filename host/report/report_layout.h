// How the report fits a screen 1280 pixels wide: its columns have fixed
// shares of the width and long words (object paths, texts without spaces)
// wrap inside them, so every column stays in view; a picture is as wide as
// its column at most and opens at full size, in a frame of its own that
// scrolls, from a "full size" toggle beside it (a <details> element, no
// script); an error's entry shows the step that failed (file, line and the
// statement) right above its picture.
#pragma once
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace qx::host::report {

// The style sheet's rules of the layout.
const char *LayoutStyle();
// The column widths of an entries table, before its rows.
void WriteEntryColumns(std::ostream &out);
// The entry's step and picture, when it has a picture.
void WriteEntryPicture(std::ostream &out, const nlohmann::ordered_json &entry);

}  // namespace qx::host::report
