// The arguments of a recorded call as text: GUIDs in braces, texts quoted,
// objects as "object" or "null".
#pragma once
#include <oleauto.h>

#include <string>

#include "qxidentifiers.h"

namespace qx::host {

std::string ArgumentText(const GUID &id);
std::string ArgumentText(LONG value);
std::string ArgumentText(bool value);
// Up to the first zero, so that a BSTR and a plain string read alike; a null
// BSTR is the empty text.
std::string ArgumentText(const OLECHAR *text);
std::string ArgumentText(const VARIANT &value);
std::string ArgumentText(const IUnknown *object);
// A window by its handle value, "window 0x1A2B".
std::string ArgumentText(HWND window);

// A text the record must never hold, such as a password typed into a page
// dialog: recorded as kSecretArgumentText, whatever it is.
struct SecretArgument {
  const OLECHAR *text;
};
inline constexpr const char *kSecretArgumentText = qx::contract::kSecretTextPlaceholder;
std::string ArgumentText(const SecretArgument &secret);

template <typename... Args>
std::string ArgumentsText(const Args &...args) {
  std::string text;
  ((text += (text.empty() ? "" : ", ") + ArgumentText(args)), ...);
  return text;
}

}  // namespace qx::host
