#include "plugins/hookloading/forwarded_options.h"

#include <oleauto.h>

#include "entry/services/option_reader.h"
#include "plugins/hookloading/hook_loader.h"
#include "plugins/hookloading/option_texts.h"
#include "plugins/hookloading/text_compare.h"

namespace qxOpenApps {
namespace {

using qx::com::Variant;

// The first two rows turn a text into a number or a boolean and pass it under a different GUID;
// the other three read and pass under the same one. The order of the rows is the order of
// forwarding.
constexpr ForwardedOption kWebTestingOptions[] = {
    {{0xABE9C069, 0x5D2D, 0x4FBA, {0xB1, 0xB0, 0xFF, 0x96, 0xC0, 0xF0, 0xB1, 0xF6}},
     OptionConversion::RecognitionMode,
     {0x66F235D3, 0x108D, 0x4961, {0xA9, 0x23, 0x03, 0x33, 0x35, 0x75, 0xE4, 0x0E}}},
    {{0x95E3327A, 0x7433, 0x4A00, {0x92, 0x57, 0x6E, 0x9A, 0x4B, 0x4F, 0x17, 0x95}},
     OptionConversion::IsName,
     {0x864E3A4C, 0xB68F, 0x4D37, {0x84, 0xA9, 0x3D, 0xA5, 0x43, 0xAE, 0x07, 0xD4}}},
    {{0xBC2725AB, 0xC90D, 0x4761, {0xBE, 0xB2, 0xAB, 0xAC, 0xE3, 0x0F, 0xE5, 0x54}},
     OptionConversion::Boolean,
     {0xBC2725AB, 0xC90D, 0x4761, {0xBE, 0xB2, 0xAB, 0xAC, 0xE3, 0x0F, 0xE5, 0x54}}},
    {{0x33C0A94E, 0x7F58, 0x493C, {0xBC, 0xCC, 0x91, 0x68, 0x53, 0x52, 0xF9, 0xB4}},
     OptionConversion::TextList,
     {0x33C0A94E, 0x7F58, 0x493C, {0xBC, 0xCC, 0x91, 0x68, 0x53, 0x52, 0xF9, 0xB4}}},
    {{0xDB42CEAB, 0xBFC4, 0x40DB, {0x9F, 0x48, 0x91, 0x97, 0xD3, 0x5F, 0xB5, 0xE2}},
     OptionConversion::PatternList,
     {0xDB42CEAB, 0xBFC4, 0x40DB, {0x9F, 0x48, 0x91, 0x97, 0xD3, 0x5F, 0xB5, 0xE2}}},
};

std::optional<Variant> Converted(const VARIANT &value, VARTYPE type) {
  Variant converted;
  // VariantChangeType would turn VT_EMPTY into an empty text or false, so without this test an
  // option that has no value would be forwarded as if it had one.
  if (value.vt == VT_EMPTY || FAILED(VariantChangeType(converted.Out(), &value, 0, type)))
    return std::nullopt;
  return converted;
}

LONG RecognitionMode(qx::com::WStringView text) {
  // The position in this array is the number the loader receives, so "Tag" gives 1, and reordering
  // the names would change what is sent.
  const qx::com::WStringView modes[] = {OLESTR("DOM"), OLESTR("Tag"), OLESTR("Hybrid")};
  for (LONG mode = 0; mode < 3; ++mode)
    if (EqualIgnoringCase(text, modes[mode])) return mode;
  return 3;
}

std::optional<Variant> FromText(std::optional<qx::com::WString> text) {
  // No text stays no value, but an empty text is still passed on as a string.
  if (!text) return std::nullopt;
  return Variant::Text(text->c_str());
}

}  // namespace

std::optional<Variant> ConvertOption(OptionConversion conversion, const VARIANT &value) {
  switch (conversion) {
    case OptionConversion::RecognitionMode:
    case OptionConversion::IsName: {
      std::optional<Variant> text = Converted(value, VT_BSTR);
      if (!text) return std::nullopt;
      // An empty text may arrive as a null BSTR. The view then gets a valid pointer, and
      // SysStringLen gives length 0 for null.
      const qx::com::WStringView read(text->bstrVal ? text->bstrVal : OLESTR(""),
                                      SysStringLen(text->bstrVal));
      if (conversion == OptionConversion::RecognitionMode) return Variant::Int(RecognitionMode(read));
      return Variant::Bool(EqualIgnoringCase(read, OLESTR("Name")));
    }
    case OptionConversion::Boolean:
      return Converted(value, VT_BOOL);
    case OptionConversion::TextList:
      return FromText(TextListOf(value));
    case OptionConversion::PatternList:
      return FromText(PatternListOf(value));
  }
  // Each case above returns, so only a value outside the enumeration gets here.
  return std::nullopt;
}

std::span<const ForwardedOption> WebTestingOptions() { return kWebTestingOptions; }

std::span<const ForwardedOption> WebTestingOptionsWithoutPatterns() {
  static_assert(kWebTestingOptions[std::size(kWebTestingOptions) - 1].conversion ==
                OptionConversion::PatternList);
  return WebTestingOptions().first(std::size(kWebTestingOptions) - 1);
}

void ForwardOptions(IUnknown *root, IDispatch *loader, std::span<const ForwardedOption> options) {
  for (const ForwardedOption &option : options) {
    const Variant read = ReadHostOption(root, option.option);
    if (std::optional<Variant> value = ConvertOption(option.conversion, read))
      (void)SetHookOption(loader, option.key, *value);
  }
}

}  // namespace qxOpenApps
