/*
 * Supplies the layout rules and the markup they depend on, so class names and element order here
 * must change together with the style sheet.
 */
#include "host/report/report_layout.h"

#include "host/report/entry_field.h"
#include "host/report/html_text.h"

namespace qx::host::report {
const char *LayoutStyle() {
  return R"(body{max-width:100%;box-sizing:border-box}table.entries{table-layout:fixed}
td,th,h2{overflow-wrap:anywhere;word-break:break-word}
col.time{width:6em}col.kind{width:5.5em}col.object{width:24%}col.where{width:15%}
.step{font-family:monospace;font-size:.9em;margin-top:.4em;padding:.2em .4em;background:#fff;border-left:3px solid #b00020;white-space:pre-wrap}
.frame{max-width:100%;overflow:auto}.frame img{max-width:100%;height:auto;display:block;box-sizing:border-box}
details.full[open]+.frame img{max-width:none}details.full summary{cursor:pointer;color:#1a5fb4;font-size:.9em;margin-top:.3em})";
}

void WriteEntryColumns(std::ostream &out) {
  out << "<colgroup><col class=\"time\"><col class=\"kind\"><col class=\"entry\"><col class=\"object\">"
         "<col class=\"where\"></colgroup>";
}

void WriteEntryPicture(std::ostream &out, const nlohmann::ordered_json &entry) {
  const std::string picture = EntryText(entry, "picture");
  // Without a picture the step is left out as well, even if file and statement are present.
  if (picture.empty()) return;
  const std::string file = EntryText(entry, "file");
  if (!file.empty()) {
    out << "<div class=\"step\">" << EscapeHtml(file) << ":" << entry.value("line", 0);
    const std::string statement = EntryText(entry, "statement");
    // The line break shows because .step keeps white space.
    if (!statement.empty()) out << "\n" << EscapeHtml(statement);
    out << "</div>";
  }
  // The toggle holds only its summary; opening it lifts the width limit of the picture next to it.
  out << "<details class=\"full\"><summary>full size</summary></details><div class=\"frame\">"
      << "<img alt=\"the screen at this error\" src=\"data:image/png;base64," << EscapeHtml(picture)
      << "\"></div>";
}

}  // namespace qx::host::report
