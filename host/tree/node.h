// A node of the object tree. Besides the node interface and its key (as an
// IrzKeyItem) it answers, when the fixture gives it the matching facet, the
// control side (an enabled state or a place on the screen), named
// extensions, input preparation, its window (under two interfaces), the
// lookup by window of a top-level node, the file version of a process node
// and IDispatch, which reaches its native element.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host/text/guid_text.h"
#include "host/tree/node_key_index.h"
#include "host_input_impl.h"
#include "host_tree_impl.h"
#include "host_windows_impl.h"
#include "qxregistrator.h"
#include "qxcom/object.h"
#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qx::host {

// IrzKeyItem's GetKey has the name and arguments of the node interface's but
// no result, so one class cannot implement both: the node answers it
// through this part of itself.
class NodeKeyItem : public IrzKeyItem {
 public:
  explicit NodeKeyItem(IqxNode *node) noexcept : node_(node) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override {
    return node_->QueryInterface(iid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return node_->AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return node_->Release(); }
  void STDMETHODCALLTYPE GetKey(GUID *key) override { (void)node_->GetKey(key); }

 private:
  IqxNode *node_;
};

struct Attachment {
  GUID iid;
  qx::com::ComPtr<IDispatch> object;
  qx::com::WString objectType;
  LONG priority;
};

class Node : public qx::com::ComObject<qx::com::MultiThreaded, IqxNodeImpl<Node>, IqxNodeControlImpl<Node>,
                                       IqxNodeExtensionsImpl<Node>, IqxInputTargetImpl<Node>,
                                       IqxNodeWindowImpl<Node>, IqxTopLevelNodeImpl<Node>,
                                       IqxNodeHostWindowImpl<Node>, IqxProcessNodeImpl<Node>, IDispatch>,
             public RecordedObject {
 public:
  Node(std::shared_ptr<CallRecorder> recorder, std::string name, const GUID &key, const GUID &type);
  ~Node() override;

  const std::string &Name() const noexcept { return name_; }

  // The node itself or the first node below it, depth first, with that key;
  // the all-zero key names no node.
  Node *FindByKey(const GUID &key);
  // The same for the node whose window is that value.
  Node *FindByWindow(HWND window);

  Node &AddChild(qx::com::ComPtr<Node> child);
  // The child leaves the tree; whoever still holds it sees no parent.
  void RemoveChild(Node &child);
  void SetProperty(const GUID &id, qx::com::Variant value);
  // Objects by GUID: native objects by open-application type, control
  // extensions.
  void AddExtension(const GUID &id, qx::com::ComPtr<IUnknown> object);
  void AddNamedExtension(qx::com::WStringView name, qx::com::ComPtr<IDispatch> object);
  // The element behind the node; without one the node answers no IDispatch.
  void SetNative(qx::com::ComPtr<IDispatch> native);
  // The control side is answered once the node has an enabled state or a
  // place on the screen; without a state it answers enabled.
  void SetEnabled(std::optional<bool> enabled);
  // The enabled state read anew whenever it is asked for; a read that
  // answers nothing leaves the state last known.
  using EnabledSource = std::function<std::optional<bool>()>;
  void SetEnabledSource(EnabledSource source) { enabledSource_ = std::move(source); }
  void SetInputTarget(bool target);
  // A failed preparation sets this error description.
  void FailInputPreparation(std::optional<qx::com::WString> description);
  int InputPreparations() const noexcept { return inputPreparations_; }
  void SetWindow(std::optional<HWND> window);
  // The element's place on the screen, and where pictures of it come from
  // (x, y, width, height relative to the element; -1 for the whole).
  using CaptureSource = std::function<HRESULT(LONG x, LONG y, LONG width, LONG height, IqxPicture **picture)>;
  // The place is asked for at each read, as an element moves with its view.
  using ScreenRectSource = std::function<RECT()>;
  void SetScreenRect(const RECT &rect) {
    screenRect_ = [rect] { return rect; };
  }
  void SetScreenRectSource(ScreenRectSource source) { screenRect_ = std::move(source); }
  void SetCaptureSource(CaptureSource source) { captureSource_ = std::move(source); }
  // A process node answers its main file's version.
  void SetFileVersion(qx::com::ComPtr<IqxFileVersion> version) { fileVersion_ = std::move(version); }

  // Highest priority first; of equal priorities the earlier attached first.
  const std::vector<Attachment> &Attachments() const noexcept { return attachments_; }
  // What a test or a script uses of the node: the attached object of the
  // highest priority; empty when nothing is attached.
  qx::com::ComPtr<IDispatch> TestObject() const;
  // Drops the test objects attached here and below, before their library
  // unloads.
  void ReleaseAttachments();

  // IqxNode
  HRESULT STDMETHODCALLTYPE GetKey(GUID *key) override;
  HRESULT STDMETHODCALLTYPE GetParent(IUnknown **parent) override;
  HRESULT STDMETHODCALLTYPE AttachObject(GUID iid, IDispatch *object, BSTR objectType,
                                         LONG priority) override;
  HRESULT STDMETHODCALLTYPE GetNativeObject(GUID type, IDispatch **object) override;
  HRESULT STDMETHODCALLTYPE GetNodeType(GUID *type) override;
  HRESULT STDMETHODCALLTYPE GetChildren(IqxNodeEnumerator **children) override;
  HRESULT STDMETHODCALLTYPE GetExtension(GUID id, IUnknown **object) override;
  HRESULT STDMETHODCALLTYPE GetProperty(GUID id, VARIANT *value) override;
  // IqxNodeControl
  HRESULT STDMETHODCALLTYPE GetScreenLeft(LONG *left) override;
  HRESULT STDMETHODCALLTYPE GetScreenTop(LONG *top) override;
  HRESULT STDMETHODCALLTYPE GetWidth(LONG *width) override;
  HRESULT STDMETHODCALLTYPE GetHeight(LONG *height) override;
  HRESULT STDMETHODCALLTYPE GetEnabled(VARIANT_BOOL *enabled) override;
  HRESULT STDMETHODCALLTYPE CaptureElement(IqxPicture **picture) override;
  HRESULT STDMETHODCALLTYPE Capture(LONG x, LONG y, LONG width, LONG height, LONG flags,
                                    IqxPicture **picture) override;
  // IqxNodeExtensions
  HRESULT STDMETHODCALLTYPE FindExtension(BSTR name, IqxNodeExtension **extension,
                                          VARIANT_BOOL *found) override;
  // IqxInputTarget
  HRESULT STDMETHODCALLTYPE PrepareInput() override;
  // IqxNodeWindow
  HRESULT STDMETHODCALLTYPE GetWindow(HWND *window) override;
  // IqxNodeHostWindow
  HRESULT STDMETHODCALLTYPE GetHostWindow(HWND *window) override;
  // IqxTopLevelNode
  HRESULT STDMETHODCALLTYPE FindNodeByWindow(HWND window, IUnknown **node) override;
  // IqxProcessNode
  HRESULT STDMETHODCALLTYPE GetFileVersion(IqxFileVersion **version) override;
  // IDispatch, forwarded to the native element
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID locale,
                                          DISPID *ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS *params,
                                   VARIANT *result, EXCEPINFO *exception, UINT *argumentError) override;

 protected:
  void *FindInterface(REFIID iid) noexcept override;

 private:
  RECT ScreenRect() const { return screenRect_ ? screenRect_() : RECT{}; }
  bool IsWithin(const Node &ancestor) const;
  // This node and every node below it move to that tree's index.
  void JoinIndex(const std::shared_ptr<NodeKeyIndex> &keys);
  // The depth-first walk behind FindByKey, for a key that several nodes share.
  Node *SearchByKey(const GUID &key);

  std::string name_;
  GUID key_;
  GUID type_;
  Node *parent_ = nullptr;              // the parent owns its children and clears this when it goes
  std::shared_ptr<NodeKeyIndex> keys_;  // the index of the tree the node is in
  std::vector<qx::com::ComPtr<Node>> children_;
  std::map<GUID, qx::com::Variant, GuidLess> properties_;
  std::map<GUID, qx::com::ComPtr<IUnknown>, GuidLess> extensions_;
  std::vector<std::pair<qx::com::WString, qx::com::ComPtr<IDispatch>>> namedExtensions_;
  qx::com::ComPtr<IDispatch> native_;
  std::optional<bool> enabled_;
  bool inputTarget_ = false;
  std::optional<qx::com::WString> inputFailure_;
  int inputPreparations_ = 0;
  std::optional<HWND> window_;
  ScreenRectSource screenRect_;
  CaptureSource captureSource_;
  EnabledSource enabledSource_;
  qx::com::ComPtr<IqxFileVersion> fileVersion_;
  std::vector<Attachment> attachments_;
  NodeKeyItem keyItem_{this};
};

}  // namespace qx::host
