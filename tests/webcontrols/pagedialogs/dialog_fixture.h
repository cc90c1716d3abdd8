// A page dialog in the host's object tree: the dialog node, whose object of
// the browser's type answers "ObjectType", "Message", "Value" and
// "UserName", and its children, each with an object answering "ObjectType"
// and "ObjectIdentifier" and, for text boxes, an object of the host's text
// box type whose "Text" is written.
#pragma once
#include <string>
#include <vector>

#include "qxidentifiers.h"
#include "qxtest/host_fixture.h"
#include "qxtest/scripted_element.h"

namespace qxOpenAppHook::testing {

// {25D42377-9DA1-4AFA-BAA2-E56CA174E77F}, the type the dialogs are built for.
inline constexpr GUID kBrowserType = {
    0x25D42377, 0x9DA1, 0x4AFA, {0xBA, 0xA2, 0xE5, 0x6C, 0xA1, 0x74, 0xE7, 0x7F}};
inline constexpr GUID kDialogKey = TestKey(0xD1A10001);

// One child of the dialog node.
struct DialogChild {
  const OLECHAR *objectType;
  const OLECHAR *identifier;
  bool hasBoxObject = true;  // an object of the host's text box type
  bool hasOwnObject = true;  // an object of the browser's type
};

class DialogFixture : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    dialog_ = qx::com::MakeObject<ScriptedElement>();
  }
  void TearDown() override {
    boxes_.clear();
    dialog_.Reset();
    Host().ReleaseLibraryObjects();
    HostFixture::TearDown();
  }

  ScriptedElement &Dialog() { return *dialog_.Get(); }

  // The dialog node with its children, in order, their objects under the
  // browser's type; the answer holds each child's text box object (empty
  // where it has none).
  std::vector<ScriptedElement *> AddDialog(const std::vector<DialogChild> &children,
                                           const GUID &browserType = kBrowserType) {
    qx::host::Node &dialog = Host().AddNode(
        {"dialog", kDialogKey, {}, nullptr, std::nullopt, std::nullopt, dialog_->AsDispatch(), browserType});
    std::vector<ScriptedElement *> boxes;
    DWORD n = 0;
    for (const DialogChild &child : children) {
      qx::com::ComPtr<ScriptedElement> own = qx::com::MakeObject<ScriptedElement>();
      own->Add(OLESTR("ObjectType"), qx::com::Variant::Text(child.objectType));
      own->Add(OLESTR("ObjectIdentifier"), qx::com::Variant::Text(child.identifier));
      qx::host::Node &node =
          Host().AddNode({"child " + std::to_string(n), TestKey(0xD1A10100 + n++), {}, &dialog});
      if (child.hasOwnObject) node.AddExtension(browserType, own.Query<IUnknown>());
      boxes.push_back(nullptr);
      if (!child.hasBoxObject) continue;
      qx::com::ComPtr<ScriptedElement> box = qx::com::MakeObject<ScriptedElement>();
      box->Add(OLESTR("Text"), qx::com::Variant::Text(OLESTR("as it was")));
      node.AddExtension(qx::contract::kDialogTextBoxType, box.Query<IUnknown>());
      boxes.back() = box.Get();
      boxes_.push_back(box);
    }
    return boxes;
  }

  // What a box's "Text" holds now.
  static qx::com::WString TextOf(const ScriptedElement *box) {
    const VARIANT &text = box->ValueOf(ScriptedElement::kFirstDispId);
    return text.vt == VT_BSTR && text.bstrVal ? qx::com::WString(text.bstrVal, SysStringLen(text.bstrVal))
                                              : qx::com::WString();
  }

 private:
  qx::com::ComPtr<ScriptedElement> dialog_;
  std::vector<qx::com::ComPtr<ScriptedElement>> boxes_;
};

}  // namespace qxOpenAppHook::testing
