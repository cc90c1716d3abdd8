// The rules the runner reads texts by: a test object's failure record, the
// selectors of page elements, and the HTML of a log entry in the report.
#include <gtest/gtest.h>

#include "host/engine/builtin/builtin_engine.h"
#include "host/report/html_text.h"
#include "host/script/failure_record.h"
#include "host/engine/selector.h"
#include "qxcom/utf8.h"
#include "qxwin/clock.h"

namespace qx::host::script {
namespace {

// The first line counts as a kind word only when it matches exactly, case included, and a line
// break follows it. The next line is then the message and the rest, inner line breaks kept, the
// details. Text of any other shape is kept whole as an error's message, so nothing of it is lost.
TEST(FailureRecordText, DecodesTheKindWordMessageAndDetails) {
  struct Case {
    const OLECHAR *description;
    LogEntryKind kind;
    const OLECHAR *message;
    const OLECHAR *details;
  } cases[] = {
      {OLESTR("Error\r\nNot found.\r\nTotal: 3.\r\nItems: a."), LogEntryKind::kError, OLESTR("Not found."),
       OLESTR("Total: 3.\r\nItems: a.")},
      {OLESTR("Warning\r\nTruncated."), LogEntryKind::kWarning, OLESTR("Truncated."), OLESTR("")},
      {OLESTR("Message\r\n\r\n"), LogEntryKind::kMessage, OLESTR(""), OLESTR("")},
      {OLESTR("warning\r\nlower case is no kind word"), LogEntryKind::kError,
       OLESTR("warning\r\nlower case is no kind word"), OLESTR("")},
      {OLESTR("One line only"), LogEntryKind::kError, OLESTR("One line only"), OLESTR("")},
      {OLESTR(""), LogEntryKind::kError, OLESTR(""), OLESTR("")},
  };
  for (const auto &c : cases) {
    const FailureRecord record = DecodeFailureRecord(c.description);
    EXPECT_EQ(record.kind, c.kind) << qx::com::ToUtf8(c.description);
    EXPECT_EQ(record.message, c.message) << qx::com::ToUtf8(c.description);
    EXPECT_EQ(record.details, c.details) << qx::com::ToUtf8(c.description);
  }
}

// Selectors over a built-in page's DOM, with decoys before each match.
TEST(Selectors, PickElementsByTagIdClassAttributeAndAncestor) {
  // Only EXPECT checks follow: an ASSERT that failed would return before the last line of the test
  // puts the real clock back.
  qx::platform::UseVirtualClock();
  auto page = engine::builtin::BuiltinEngine().LoadHtml(
      "<div id='a' class='box'><input type='text' id='t1' name='q'><input type='checkbox' id='c1' "
      "checked></div>"
      "<p class='box wide'><input type='checkbox' id='c2'><a id='l' href='x.html' class='wide'>x</a></p>",
      {});
  std::vector<engine::SelectorElement> elements;
  // Maps each element's id to its position in the list. A parent has to come before its children,
  // since one not yet entered counts as none (-1). The count() test matters: indexing a map with
  // an absent id would insert 0 and make the first element the parent.
  std::map<engine::ElementId, int> indexes;
  for (const auto &entry : page->Elements()) {
    elements.push_back({entry.object, indexes.count(entry.parent) ? indexes[entry.parent] : -1});
    indexes[entry.id] = static_cast<int>(elements.size() - 1);
  }
  // Answers the id attributes of the matches in match order, parted by spaces, with "-" for an
  // element without an id, so that one string shows both which elements matched and how many.
  auto ids = [&](const char *selector) {
    std::string found;
    for (size_t index : engine::MatchSelector(engine::ParseSelector(selector), elements)) {
      qx::com::WString name = OLESTR("id");
      LPOLESTR names[] = {name.data()};
      DISPID id = 0;
      DISPPARAMS none{};
      qx::com::Variant value;
      (void)elements[index].object->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
      (void)elements[index].object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.Out(), nullptr,
                                           nullptr);
      // A null BSTR stands for an empty string, so it must not reach the conversion as a null
      // pointer.
      const std::string text = qx::com::ToUtf8(value.bstrVal ? value.bstrVal : OLESTR(""));
      found += (found.empty() ? "" : " ") + (text.empty() ? std::string("-") : text);
    }
    return found;
  };
  EXPECT_EQ(ids("#c2"), "c2");
  // The tag name matches whatever its case. The text input t1 is left out by the attribute's
  // value.
  EXPECT_EQ(ids("INPUT[type=checkbox]"), "c1 c2");
  // Naming an attribute asks only that it be there: c1 has "checked" without a value, c2 lacks it.
  EXPECT_EQ(ids("input[checked]"), "c1");
  EXPECT_EQ(ids("[name=\"q\"]"), "t1");
  EXPECT_EQ(ids(".box.wide"), "-");  // the p element, which has no id
  EXPECT_EQ(ids(".wide"), "- l");
  EXPECT_EQ(ids("p a.wide"), "l");
  // The only link lies in the p element, so the ancestor part rules it out.
  EXPECT_EQ(ids("div a"), "");
  EXPECT_EQ(ids("#a input"), "t1 c1");
  // Each of these must throw rather than quietly match nothing; "a>b" is among them, so a space is
  // the one way shown here to relate two elements.
  for (const char *malformed : {"", "  ", "#", "a[", "a[x=\"y]", "a>b", "[=v]"})
    EXPECT_THROW(engine::ParseSelector(malformed), engine::SelectorError) << malformed;
  qx::platform::UseRealClock();
}

// A kept tag is written anew in lower case without its attributes. Whether a tag is kept also
// depends on what is open around it: "<td>" stands inside a row but is text on its own, and a
// second "<li>" directly inside an open one is text too. A closing tag first closes what was
// opened inside it, so "</b>" after "<b><i>both" yields "</i></b>".
TEST(ReportHtml, KeepsFormattingTagsAndShowsEverythingElseAsText) {
  struct Case {
    const char *html;
    const char *shown;
  } cases[] = {
      {"<b>bold</b><br />line", "<b>bold</b><br />line"},
      {"<B onclick='x()'>b</B>", "<b>b</b>"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;"},
      {"a < b & c", "a &lt; b &amp; c"},
      {"<!-- note -->", "&lt;!-- note --&gt;"},
      {"unclosed <b", "unclosed &lt;b"},
      // Balanced: nothing closes an element the text did not open, such as
      // the report's own table, and what it opened is closed.
      {"x</td></tr></table>y", "x&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;y"},
      {"<b><i>both</b> after", "<b><i>both</i></b> after"},
      {"<div>open", "<div>open</div>"},
      {"<td>cell</td>", "&lt;td&gt;cell&lt;/td&gt;"},
      {"<b><tr>row</b>", "<b>&lt;tr&gt;row</b>"},
      {"<table><tr><td>1</td></tr></table>", "<table><tr><td>1</td></tr></table>"},
      {"<ul><li>one<li>two</ul>", "<ul><li>one&lt;li&gt;two</li></ul>"},
  };
  for (const auto &c : cases) EXPECT_EQ(qx::host::report::ReduceHtml(c.html), c.shown) << c.html;
}

}  // namespace
}  // namespace qx::host::script
