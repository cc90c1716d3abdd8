// qxtestobjects: the reference of every test object's members by control
// kind, as Markdown on stdout (docs/test-objects.md), read from the type
// libraries that describe them: the members, their parameters and what
// each answers come from the libraries' type information; which interfaces
// a control kind's test object answers is this table's.
//   qxtestobjects TYPELIB...   each a .tlb file or a module carrying one
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "qxcom/com_ptr.h"
#include "qxcom/utf8.h"

namespace {

using qx::com::ComPtr;

// Turns type library descriptions into Markdown tables, one section for each entry of a fixed
// table of control kinds. The program first loads every library named on the command line, then
// looks up each kind's interfaces by name and prints the rows gathered from their type
// information. Types are worded through the type info that described them, because a reference to
// another type has meaning only there. A library that fails to load or an interface that is not
// found ends the run with exit code 2.
struct ControlKind {
  const char *name;
  // Markdown that completes the sentence "The test object of ...", so it starts in lower case and
  // has no full stop.
  const char *elements;
  // Their members share one table, in this order.
  std::vector<const char *> interfaces;
};

// Sections come out in this order. Interface names must match the libraries' spelling exactly,
// case included, or the run stops.
const ControlKind kKinds[] = {
    {"Every test object", "every element, whatever its kind", {"IqxCtrlBase"}},
    {"Button", "`button`, `input` of type button, submit or reset", {"IqxControlButton"}},
    {"Check box", "`input` of type checkbox", {"IqxWebCheckBox"}},
    {"Radio button", "`input` of type radio", {"IqxControlRadioButton"}},
    {"Text box",
     "`input` of type text, password or search, or of no type",
     {"IqxGenericEditboxProperties", "IqxGenericEditboxActions"}},
    {"Combo box",
     "a single-line `select`",
     {"IqxControlDropDown", "IqxControlCombo", "IqxControlComboBox", "IqxWebComboBoxControl"}},
    {"List box",
     "a `select` with `multiple` or a size above 1",
     {"IqxControlListBoxBase", "IqxControlListBox", "IqxWebListBoxControl"}},
    {"Prompt dialog", "the page's prompt, from `page.dialog()`", {"IqxPromptDialogProperties"}},
    {"Login dialog", "the page's login, from `page.dialog()`", {"IqxAuthDialogProperties"}},
};

// A null BSTR, as for a name that was not supplied, becomes an empty string.
std::string Utf8(const OLECHAR *text) { return text ? qx::com::ToUtf8(text) : std::string(); }

// Words a type for the reader. Widths of whole numbers are dropped, so VT_I2 and VT_UI4 read
// alike.
std::string TypeText(ITypeInfo *info, const TYPEDESC &type) {
  switch (type.vt) {
    case VT_BSTR:
      return "string";
    case VT_I2:
    case VT_I4:
    case VT_INT:
    case VT_UI4:
      return "number (whole)";
    case VT_R8:
      return "number";
    case VT_BOOL:
      return "Boolean";
    case VT_VARIANT:
      return "any value";
    case VT_DISPATCH:
      return "object";
    case VT_UNKNOWN:
      return "object";
    case VT_PTR:
      // Pointers are looked through at any depth: a BSTR * out-parameter reads "string", just like
      // a plain BSTR.
      return TypeText(info, *type.lptdesc);
    case VT_USERDEFINED: {
      ComPtr<ITypeInfo> defined;
      BSTR name = nullptr;
      if (SUCCEEDED(info->GetRefTypeInfo(type.hreftype, defined.ReleaseAndGetAddressOf())) &&
          SUCCEEDED(defined->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr))) {
        const std::string text = Utf8(name);
        // The caller owns the returned name; the text above is already a copy of it.
        SysFreeString(name);
        return text;
      }
      return "a type of the library";
    }
    default:
      return "VARTYPE " + std::to_string(type.vt);
  }
}

// The member ids of IUnknown's and IDispatch's methods.
constexpr MEMBERID kInheritedMembers = 0x60000000;

// One table row. Empty parameters or answers are printed as "-".
struct Member {
  std::string name, kind, parameters, answers;
};

// The members of the interface, in the order of its slots, a property's
// read and write as one row.
std::vector<Member> MembersOf(ITypeInfo *info) {
  std::vector<Member> members;
  TYPEATTR *attributes = nullptr;
  // Without attributes there are no rows, and the section continues with its next interface.
  if (FAILED(info->GetTypeAttr(&attributes))) return members;
  std::map<MEMBERID, size_t> byId;
  for (UINT i = 0; i < attributes->cFuncs; ++i) {
    FUNCDESC *function = nullptr;
    if (FAILED(info->GetFuncDesc(i, &function))) continue;
    // IUnknown's and IDispatch's own, which a dual interface lists too.
    if ((function->memid & kInheritedMembers) == kInheritedMembers) {
      // A skipped function's description must still be handed back. Member id 0x60010000 has both
      // bits of the mask and is skipped; id 1 has neither and is kept.
      info->ReleaseFuncDesc(function);
      continue;
    }
    // The member's own name comes first, then its parameters' names. If GetNames fails, count
    // stays 0 and the entries stay null, so the name is empty and nothing is freed.
    BSTR names[16] = {};
    UINT count = 0;
    (void)info->GetNames(function->memid, names, 16, &count);
    Member member{Utf8(names[0]), {}, {}, {}};
    std::string value;
    for (SHORT p = 0; p < function->cParams; ++p) {
      const ELEMDESC &parameter = function->lprgelemdescParam[p];
      const std::string type = TypeText(info, parameter.tdesc);
      // The return value is an out-parameter in the vtable form, so it goes under what the member
      // answers, not among its parameters.
      if (parameter.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
        member.answers = type;
        continue;
      }
      // A property write passes the new value last, so the last type stored here is the one shown
      // as "(takes ...)".
      if (function->invkind == INVOKE_PROPERTYPUT) {
        value = type;
        continue;
      }
      // Parameter p is named at p + 1, after the member itself. With count 1, parameter 0 has no
      // name and is shown as "value".
      const std::string name = static_cast<UINT>(p + 1) < count ? Utf8(names[p + 1]) : "value";
      member.parameters += (member.parameters.empty() ? "" : ", ") + name + ": " + type;
    }
    // A dispatch interface's member answers its value itself.
    const VARTYPE result = function->elemdescFunc.tdesc.vt;
    // An HRESULT only reports success, so it is not shown as an answer.
    if (member.answers.empty() && result != VT_HRESULT && result != VT_VOID)
      member.answers = TypeText(info, function->elemdescFunc.tdesc);
    for (UINT n = 0; n < count; ++n) SysFreeString(names[n]);
    const bool property = function->invkind != INVOKE_FUNC;
    const auto known = byId.find(function->memid);
    // A read and a write of one property share a member id. A read of type string followed by its
    // write keeps "string"; in the opposite order the read replaces "(takes string)" with
    // "string".
    if (property && known != byId.end()) {
      Member &row = members[known->second];
      if (function->invkind == INVOKE_PROPERTYPUT) row.kind = "read and write";
      if (function->invkind == INVOKE_PROPERTYGET) {
        row.kind = "read and write";
        row.answers = member.answers;
      }
    } else {
      member.kind = !property ? "method" : function->invkind == INVOKE_PROPERTYGET ? "read" : "write";
      if (function->invkind == INVOKE_PROPERTYPUT) member.answers = "(takes " + value + ")";
      // An index, not a pointer, since growing the vector can move the rows.
      byId[function->memid] = members.size();
      members.push_back(member);
    }
    info->ReleaseFuncDesc(function);
  }
  info->ReleaseTypeAttr(attributes);
  return members;
}

// The first match wins, searching the libraries in command-line order; null when none has the
// name.
ComPtr<ITypeInfo> FindInterface(const std::vector<ComPtr<ITypeLib>> &libraries, const char *name) {
  for (const auto &library : libraries) {
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
      BSTR found = nullptr;
      if (FAILED(library->GetDocumentation(static_cast<INT>(i), &found, nullptr, nullptr, nullptr))) continue;
      const bool same = Utf8(found) == name;
      SysFreeString(found);
      ComPtr<ITypeInfo> info;
      if (same && SUCCEEDED(library->GetTypeInfo(i, info.ReleaseAndGetAddressOf()))) return info;
    }
  }
  return nullptr;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<ComPtr<ITypeLib>> libraries;
  for (int i = 1; i < argc; ++i) {
    ComPtr<ITypeLib> library;
    const qx::com::WString path = qx::com::FromUtf8(argv[i]);
    // REGKIND_NONE loads the library without registering it on the machine.
    if (FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.ReleaseAndGetAddressOf()))) {
      std::fprintf(stderr, "qxtestobjects: cannot load the type library of %s\n", argv[i]);
      return 2;
    }
    libraries.push_back(library);
  }
  std::printf(
      "# Test objects\n\n"
      "Every member a script can call on the test object of each kind of control, as the type\n"
      "libraries describe them. Generated by the build (`qxtestobjects`) from the product folder's\n"
      "type libraries; a test fails when this file is out of date. To renew it:\n\n"
      "```\nbuild/tools/qxtestobjects build/product/Quorvix.exe build/product/Extensions/*.pls "
      "build/product/Extensions/*.tlb > docs/test-objects.md\n```\n");
  for (const auto &kind : kKinds) {
    std::printf(
        "\n## %s\n\nThe test object of %s.\n\n| member | kind | parameters | answers |\n|---|---|---|---|\n",
        kind.name, kind.elements);
    for (const char *interfaceName : kind.interfaces) {
      const ComPtr<ITypeInfo> info = FindInterface(libraries, interfaceName);
      if (!info) {
        std::fprintf(stderr, "qxtestobjects: no type library names %s\n", interfaceName);
        // Part of the document is already on stdout by now, so only the exit code tells the caller
        // that the output is incomplete.
        return 2;
      }
      for (const auto &member : MembersOf(info.Get()))
        std::printf("| `%s` | %s | %s | %s |\n", member.name.c_str(), member.kind.c_str(),
                    member.parameters.empty() ? "-" : member.parameters.c_str(),
                    member.answers.empty() ? "-" : member.answers.c_str());
    }
  }
  return 0;
}
