// RegisterTypeLib writes the keys Windows documents for a type library:
//   TypeLib\{LIBID}\<major>.<minor>            = its help text (else its name)
//   TypeLib\{LIBID}\<major>.<minor>\<lcid>\win32 = the file
//   TypeLib\{LIBID}\<major>.<minor>\FLAGS      = its library flags, in decimal
//   TypeLib\{LIBID}\<major>.<minor>\HELPDIR    = the help folder, else the file's folder
// and for each automation interface (dual, oleautomation or dispinterface)
//   Interface\{IID} = its name, with ProxyStubClsid, ProxyStubClsid32 and
//   TypeLib (= {LIBID}, value "Version" = <major>.<minor>).
// Version and locale are written in hexadecimal, as Windows writes them.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

using Text = std::u16string;

// The marshallers of automation: an interface described by its type
// information, and a pure dispatch interface.
constexpr GUID kOleAutomationMarshaller = {0x00020424, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID kDispatchMarshaller = {0x00020420, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

Text GuidText(const GUID &guid) {
  OLECHAR text[40] = {};
  StringFromGUID2(guid, text, 40);
  return text;
}

Text Ascii(const char *text) { return Text(text, text + std::char_traits<char>::length(text)); }

Text Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", value);
  return Ascii(text);
}

Text DecimalText(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%u", value);
  return Ascii(text);
}

// Text that owns its automation string.
Text TakeText(BSTR text) {
  Text result = text ? Text(text) : Text();
  SysFreeString(text);
  return result;
}

class Writer {
 public:
  bool ok = true;

  // Sets the named value (the default one for null) of a key below
  // HKEY_CLASSES_ROOT, creating the key.
  void Set(const Text &key, const OLECHAR *name, const Text &text) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS) {
      ok = false;
      return;
    }
    const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(OLECHAR));
    if (RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()), bytes) !=
        ERROR_SUCCESS) {
      ok = false;
    }
    RegCloseKey(handle);
  }
};

Text FolderOf(const Text &path) {
  const size_t slash = path.find_last_of(u'\\');
  return slash == Text::npos ? Text() : path.substr(0, slash);
}

const OLECHAR *PlatformName(SYSKIND kind) {
  switch (kind) {
    case SYS_WIN16:
      return OLESTR("win16");
    case SYS_WIN64:
      return OLESTR("win64");
    default:
      return OLESTR("win32");
  }
}

// The marshaller of an automation interface; null for any other type.
const GUID *MarshallerOf(const TYPEATTR &attr) {
  if (attr.typekind == TKIND_DISPATCH)
    return (attr.wTypeFlags & TYPEFLAG_FDUAL) ? &kOleAutomationMarshaller : &kDispatchMarshaller;
  if (attr.typekind == TKIND_INTERFACE && (attr.wTypeFlags & (TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION)))
    return &kOleAutomationMarshaller;
  return nullptr;
}

void WriteInterface(Writer &writer, ITypeInfo *info, const Text &library, const Text &version) {
  TYPEATTR *attr = nullptr;
  if (FAILED(info->GetTypeAttr(&attr))) {
    writer.ok = false;
    return;
  }
  if (const GUID *marshaller = MarshallerOf(*attr)) {
    BSTR name = nullptr;
    info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    const Text key = OLESTR("Interface\\") + GuidText(attr->guid);
    writer.Set(key, nullptr, TakeText(name));
    writer.Set(key + OLESTR("\\ProxyStubClsid"), nullptr, GuidText(*marshaller));
    writer.Set(key + OLESTR("\\ProxyStubClsid32"), nullptr, GuidText(*marshaller));
    writer.Set(key + OLESTR("\\TypeLib"), nullptr, library);
    writer.Set(key + OLESTR("\\TypeLib"), OLESTR("Version"), version);
  }
  info->ReleaseTypeAttr(attr);
}

}  // namespace

extern "C" HRESULT RegisterTypeLib(ITypeLib *ptlib, LPCOLESTR szFullPath, LPCOLESTR szHelpDir) {
  if (!ptlib || !szFullPath) return E_INVALIDARG;
  TLIBATTR *attr = nullptr;
  if (FAILED(ptlib->GetLibAttr(&attr))) return TYPE_E_INVALIDSTATE;
  const Text library = GuidText(attr->guid);
  const Text version = Hex(attr->wMajorVerNum) + OLESTR(".") + Hex(attr->wMinorVerNum);
  const Text versionKey = OLESTR("TypeLib\\") + library + OLESTR("\\") + version;
  const LCID lcid = attr->lcid;
  const SYSKIND platform = attr->syskind;
  const WORD flags = attr->wLibFlags;
  ptlib->ReleaseTLibAttr(attr);

  BSTR name = nullptr, help = nullptr;
  ptlib->GetDocumentation(-1, &name, &help, nullptr, nullptr);
  const Text nameText = TakeText(name), helpText = TakeText(help);

  Writer writer;
  writer.Set(versionKey, nullptr, helpText.empty() ? nameText : helpText);
  writer.Set(versionKey + OLESTR("\\") + Hex(lcid) + OLESTR("\\") + PlatformName(platform), nullptr,
             szFullPath);
  writer.Set(versionKey + OLESTR("\\FLAGS"), nullptr, DecimalText(flags));
  writer.Set(versionKey + OLESTR("\\HELPDIR"), nullptr, szHelpDir ? Text(szHelpDir) : FolderOf(szFullPath));

  for (UINT index = 0, count = ptlib->GetTypeInfoCount(); index < count; ++index) {
    ITypeInfo *info = nullptr;
    if (FAILED(ptlib->GetTypeInfo(index, &info))) {
      writer.ok = false;
      continue;
    }
    WriteInterface(writer, info, library, version);
    info->Release();
  }
  return writer.ok ? S_OK : TYPE_E_REGISTRYACCESS;
}
