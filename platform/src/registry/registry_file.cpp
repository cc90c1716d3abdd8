// Seeding the registry from a file in the registry editor's export format,
// read as UTF-8. The whole file is read first and applied only when every
// line is understood, so a malformed file changes nothing.
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/text_case.h"
#include "qxcom/utf8.h"

namespace qx::platform {
namespace {

// One step of the import: a key to create and, when hasValue is set, a value to write into it. The
// name, type and data count only then.
struct Entry {
  HKEY root;
  std::u16string key;
  bool hasValue;
  std::u16string name;
  DWORD type;
  std::vector<BYTE> data;
};

// Splits HKEY_CURRENT_USER\Software\X into the root and Software\X; a bare root name leaves rest
// empty. Short names such as HKCU match no entry, nor does a name with a leading minus, so Parse
// rejects the file.
bool RootOf(std::u16string_view path, HKEY *root, std::u16string *rest) {
  const struct {
    std::u16string_view name;
    HKEY root;
  } roots[] = {{u"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
               {u"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
               {u"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT}};
  const size_t slash = path.find(u'\\');
  const std::u16string_view first = path.substr(0, slash);
  for (const auto &candidate : roots) {
    if (!EqualIgnoringCase(first, candidate.name)) continue;
    *root = candidate.root;
    *rest = slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(slash + 1));
    return true;
  }
  return false;
}

// A quoted text with the escapes \\ and \" at the start of line; what
// follows the closing quote is left in line.
bool ReadQuoted(std::u16string_view &line, std::u16string *text) {
  if (line.empty() || line.front() != u'"') return false;
  text->clear();
  for (size_t i = 1; i < line.size(); ++i) {
    const char16_t c = line[i];
    if (c == u'"') {
      line.remove_prefix(i + 1);
      return true;
    }
    if (c == u'\\') {
      // A backslash that ends the line escapes nothing and fails. Otherwise the next character is
      // taken as it is, so C:\\dir becomes C:\dir.
      if (++i == line.size()) return false;
      text->push_back(line[i]);
    } else {
      text->push_back(c);
    }
  }
  return false;
}

// Accepts only a quoted text or a dword after the equals sign; other forms of the format, such as
// hex: data, fail and with them the whole import.
bool ReadValue(std::u16string_view line, Entry *entry) {
  if (line.substr(0, 1) == u"@") {
    entry->name.clear();
    line.remove_prefix(1);
  } else if (!ReadQuoted(line, &entry->name)) {
    return false;
  }
  if (line.substr(0, 1) != u"=") return false;
  line.remove_prefix(1);
  std::u16string text;
  if (ReadQuoted(line, &text)) {
    if (!line.empty()) return false;
    entry->type = REG_SZ;
    const auto *bytes = reinterpret_cast<const BYTE *>(text.c_str());
    // The terminating null is part of the REG_SZ data: "ab" is stored as 6 bytes.
    entry->data.assign(bytes, bytes + (text.size() + 1) * sizeof(char16_t));
    return true;
  }
  constexpr std::u16string_view kDword = u"dword:";
  // Exactly eight digits are required, so dword:1f fails while dword:0000001f gives 1 * 16 + 15 =
  // 31, and the number always fits 32 bits.
  if (line.size() != kDword.size() + 8 || !EqualIgnoringCase(line.substr(0, kDword.size()), kDword))
    return false;
  DWORD number = 0;
  for (char16_t c : line.substr(kDword.size())) {
    const char16_t lower = LowerCaseChar(c);
    const int digit = lower >= u'0' && lower <= u'9'   ? lower - u'0'
                      : lower >= u'a' && lower <= u'f' ? lower - u'a' + 10
                                                       : -1;
    if (digit < 0) return false;
    number = number * 16 + static_cast<DWORD>(digit);
  }
  entry->type = REG_DWORD;
  const auto *bytes = reinterpret_cast<const BYTE *>(&number);
  entry->data.assign(bytes, bytes + sizeof number);
  return true;
}

bool Parse(std::istream &in, std::vector<Entry> *entries) {
  std::string raw;
  bool first = true;
  Entry current{nullptr, {}, false, {}, REG_NONE, {}};
  bool inKey = false;
  while (std::getline(in, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // The byte order mark must go before the header is compared, or a file saved with one would
    // not match.
    if (first && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
    const std::u16string wide = qx::com::FromUtf8(raw);
    std::u16string_view line = wide;
    if (first) {
      if (line != u"Windows Registry Editor Version 5.00" && line != u"REGEDIT4") return false;
      first = false;
      continue;
    }
    if (line.empty() || line.front() == u';') continue;
    if (line.front() == u'[') {
      // A lone "[" fails here, so the slice below always has two brackets to drop.
      if (line.back() != u']') return false;
      if (!RootOf(line.substr(1, line.size() - 2), &current.root, &current.key)) return false;
      inKey = true;
      // Queued without a value so that a section with no values still creates its key.
      entries->push_back({current.root, current.key, false, {}, REG_NONE, {}});
      continue;
    }
    if (!inKey) return false;
    // A copy, so that the next value of the section starts again with an empty name and no data.
    Entry value = current;
    value.hasValue = true;
    if (!ReadValue(line, &value)) return false;
    entries->push_back(std::move(value));
  }
  // An empty file never clears first and is refused, while a header alone is accepted and yields
  // no entries.
  return !first;
}

}  // namespace

bool ImportRegistryFile(const std::string &posixPath) {
  std::ifstream in(posixPath, std::ios::binary);
  std::vector<Entry> entries;
  if (!in || !Parse(in, &entries)) return false;
  // Applied in file order, so a later value of the same name replaces an earlier one. A registry
  // failure stops the loop, and entries already written stay.
  for (const Entry &entry : entries) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(entry.root, entry.key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
      return false;
    }
    LSTATUS status = ERROR_SUCCESS;
    if (entry.hasValue)
      status = RegSetValueExW(key, entry.name.c_str(), 0, entry.type, entry.data.data(),
                              static_cast<DWORD>(entry.data.size()));
    // Closed before the status is checked, so a failed write does not leak the handle.
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return false;
  }
  return true;
}

}  // namespace qx::platform
