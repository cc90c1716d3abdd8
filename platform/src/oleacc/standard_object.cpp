// The accessible objects the system gives a window whose procedure does not
// answer WM_GETOBJECT: the window object (its frame) and the client object.
// Both answer their role, name, state, location, parent and children; the
// window object's children are the frame's parts, of which the client is a
// full object and the others simple elements; the client object's children
// are the child windows' window objects, in z-order.
#include <oleacc.h>

#include <atomic>
#include <vector>

namespace {

// The window object's children, by child id 1..7.
constexpr LONG kFrameParts[] = {OBJID_SYSMENU, OBJID_TITLEBAR, OBJID_MENU,    OBJID_CLIENT,
                                OBJID_VSCROLL, OBJID_HSCROLL,  OBJID_SIZEGRIP};
// Runs parallel to kFrameParts and is read with the same index, child id minus one: id 4 reads
// index 3, OBJID_CLIENT with ROLE_SYSTEM_CLIENT. A part added to or moved in one table must change
// in the other too.
constexpr LONG kFramePartRoles[] = {ROLE_SYSTEM_MENUBAR, ROLE_SYSTEM_TITLEBAR,  ROLE_SYSTEM_MENUBAR,
                                    ROLE_SYSTEM_CLIENT,  ROLE_SYSTEM_SCROLLBAR, ROLE_SYSTEM_SCROLLBAR,
                                    ROLE_SYSTEM_GRIP};
constexpr LONG kFramePartCount = static_cast<LONG>(std::size(kFrameParts));

// Walks the direct children only, from the top of the z-order down. The list is built afresh on
// each call, so a child id is a position in the current order and can mean another window once
// children are created, destroyed or restacked.
std::vector<HWND> ChildWindows(HWND window) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

// One class serves both kinds of object, with client_ choosing the answers. It keeps no copy of
// the window's state: each call asks the window again, so answers follow changes of title,
// position and children.
class StandardObject final : public IAccessible {
 public:
  StandardObject(HWND window, LONG objectId) : window_(window), client_(objectId == OBJID_CLIENT) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **ppv) override {
    if (!ppv) return E_POINTER;
    // The three interfaces form a single inheritance chain, so one pointer serves them all.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
      *ppv = static_cast<IAccessible *>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the object may be gone by the time it is returned.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // Not described by a type library here: reached through its slots only.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *pctinfo) override {
    if (!pctinfo) return E_INVALIDARG;
    *pctinfo = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **ppTInfo) override {
    if (ppTInfo) *ppTInfo = nullptr;
    // GetTypeInfoCount reports zero, so no index can be valid.
    return DISP_E_BADINDEX;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                   UINT *) override {
    return DISP_E_MEMBERNOTFOUND;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **ppdispParent) override {
    if (!ppdispParent) return E_INVALIDARG;
    *ppdispParent = nullptr;
    if (!IsWindow(window_)) return E_FAIL;
    // The client lies in its frame; a frame lies in its parent's client.
    const HWND parent = client_ ? window_ : GetAncestor(window_, GA_PARENT);
    // A window without a parent ends the chain: S_FALSE with the null pointer already written.
    if (!parent) return S_FALSE;
    // Builds the standard object directly, without sending the parent window WM_GETOBJECT.
    return CreateStdAccessibleObject(parent, client_ ? OBJID_WINDOW : OBJID_CLIENT, IID_IDispatch,
                                     reinterpret_cast<void **>(ppdispParent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *pcountChildren) override {
    if (!pcountChildren) return E_INVALIDARG;
    if (!IsWindow(window_)) return E_FAIL;
    *pcountChildren = ChildCount();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT varChild, IDispatch **ppdispChild) override {
    if (!ppdispChild) return E_INVALIDARG;
    *ppdispChild = nullptr;
    const LONG child = ChildId(varChild);
    // Rejects CHILDID_SELF as well as invalid ids, and so keeps the index child - 1 from going
    // negative below.
    if (child <= 0) return E_INVALIDARG;
    if (!client_) {
      // Only child id 4, the client, is an object of its own. For the other parts S_FALSE with a
      // null pointer tells the caller, such as AccessibleChildren, to treat the id as a simple
      // element.
      if (kFrameParts[child - 1] != OBJID_CLIENT) return S_FALSE;
      return CreateStdAccessibleObject(window_, OBJID_CLIENT, IID_IDispatch,
                                       reinterpret_cast<void **>(ppdispChild));
    }
    // Goes through WM_GETOBJECT, unlike the client above, so a child window that supplies its own
    // accessible object is represented by that one and the standard object is only the fallback.
    return AccessibleObjectFromWindow(ChildWindows(window_)[static_cast<size_t>(child - 1)], OBJID_WINDOW,
                                      IID_IDispatch, reinterpret_cast<void **>(ppdispChild));
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT varChild, BSTR *pszName) override {
    if (!pszName) return E_INVALIDARG;
    *pszName = nullptr;
    // A valid child id has no name here and gives S_FALSE; an id out of range is an error.
    if (ChildId(varChild) != CHILDID_SELF) return ChildId(varChild) < 0 ? E_INVALIDARG : S_FALSE;
    const int length = GetWindowTextLengthW(window_);
    if (length <= 0) return S_FALSE;
    // The length leaves out the terminating zero, which GetWindowTextW also writes: a title of 5
    // characters needs 6 elements, and the count passed below includes the zero.
    std::vector<WCHAR> text(static_cast<size_t>(length) + 1);
    GetWindowTextW(window_, text.data(), length + 1);
    *pszName = SysAllocString(text.data());
    return *pszName ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT varChild, BSTR *pszValue) override {
    return NoText(varChild, pszValue);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT varChild, BSTR *pszDescription) override {
    return NoText(varChild, pszDescription);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT varChild, VARIANT *pvarRole) override {
    if (!pvarRole) return E_INVALIDARG;
    VariantInit(pvarRole);
    const LONG child = ChildId(varChild);
    if (child < 0) return E_INVALIDARG;
    pvarRole->vt = VT_I4;
    // A child of the client object is always a window object, so its role needs no lookup, while a
    // frame part takes its role from the table. For CHILDID_SELF the role is that of this object.
    pvarRole->lVal = child != CHILDID_SELF ? (client_ ? ROLE_SYSTEM_WINDOW : kFramePartRoles[child - 1])
                                           : (client_ ? ROLE_SYSTEM_CLIENT : ROLE_SYSTEM_WINDOW);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT varChild, VARIANT *pvarState) override {
    if (!pvarState) return E_INVALIDARG;
    VariantInit(pvarState);
    // State is answered for the object itself only; part and child ids are refused.
    if (ChildId(varChild) != CHILDID_SELF) return E_INVALIDARG;
    pvarState->vt = VT_I4;
    pvarState->lVal = IsWindowVisible(window_) ? STATE_SYSTEM_NORMAL : STATE_SYSTEM_INVISIBLE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT varChild, BSTR *pszHelp) override {
    return NoText(varChild, pszHelp);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *pszHelpFile, VARIANT, LONG *pidTopic) override {
    if (pszHelpFile) *pszHelpFile = nullptr;
    if (pidTopic) *pidTopic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT varChild, BSTR *pszKeyboardShortcut) override {
    return NoText(varChild, pszKeyboardShortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *pvarChild) override { return Nothing(pvarChild); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *pvarChildren) override { return Nothing(pvarChildren); }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT varChild, BSTR *pszDefaultAction) override {
    return NoText(varChild, pszDefaultAction);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accLocation(LONG *pxLeft, LONG *pyTop, LONG *pcxWidth, LONG *pcyHeight,
                                        VARIANT varChild) override {
    if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_INVALIDARG;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    if (ChildId(varChild) != CHILDID_SELF) return ChildId(varChild) < 0 ? E_INVALIDARG : S_FALSE;
    RECT rect;
    if (client_) {
      // GetClientRect answers in client coordinates, with the top left at 0,0, whereas callers
      // expect screen coordinates. With the client origin at 108,131 on screen, a 640 by 480
      // client becomes 108,131 to 748,611, and the subtraction below gives 640 by 480 again.
      POINT origin{0, 0};
      if (!GetClientRect(window_, &rect) || !ClientToScreen(window_, &origin)) return E_FAIL;
      OffsetRect(&rect, origin.x, origin.y);
    } else if (!GetWindowRect(window_, &rect)) {
      return E_FAIL;
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.right - rect.left;
    *pcyHeight = rect.bottom - rect.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT, VARIANT *pvarEndUpAt) override {
    return Nothing(pvarEndUpAt);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG, LONG, VARIANT *pvarChild) override { return Nothing(pvarChild); }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  LONG ChildCount() const {
    return client_ ? static_cast<LONG>(ChildWindows(window_).size()) : kFramePartCount;
  }
  // The child id of a VARIANT: CHILDID_SELF, 1..ChildCount(), or -1 when invalid.
  LONG ChildId(const VARIANT &v) const {
    // The window is checked before its children are counted, because it can be destroyed while
    // this object is still held. For the window object ids 0 to 7 pass; for a client with two
    // child windows, 0 to 2.
    if (v.vt != VT_I4 || v.lVal < 0 || !IsWindow(window_) || v.lVal > ChildCount()) return -1;
    return v.lVal;
  }
  // Shared answer of the text properties that these objects lack: S_FALSE and a null string for a
  // valid id, E_INVALIDARG for an invalid one.
  HRESULT NoText(const VARIANT &varChild, BSTR *out) const {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    return ChildId(varChild) < 0 ? E_INVALIDARG : S_FALSE;
  }
  // Leaves VT_EMPTY in the result, so the caller can clear it like any other VARIANT.
  static HRESULT Nothing(VARIANT *out) {
    if (!out) return E_INVALIDARG;
    VariantInit(out);
    return S_FALSE;
  }

  // Starts at zero, so whoever creates the object must take the first reference, as
  // CreateStdAccessibleObject does.
  std::atomic<ULONG> references_{0};
  HWND window_;
  bool client_;
};

}  // namespace

extern "C" HRESULT CreateStdAccessibleObject(HWND hwnd, LONG idObject, REFIID riid, void **ppvObject) {
  if (!ppvObject) return E_INVALIDARG;
  *ppvObject = nullptr;
  if (!IsWindow(hwnd)) return E_FAIL;
  // The constructor treats each id but OBJID_CLIENT as the window object, so other ids have to be
  // turned away here.
  if (idObject != OBJID_WINDOW && idObject != OBJID_CLIENT) return E_NOTIMPL;
  auto *object = new StandardObject(hwnd, idObject);
  // This temporary reference keeps the object alive through QueryInterface. On success the count
  // goes 1, 2, 1 and the caller owns what remains; for an unsupported interface it goes 1, 0 and
  // Release deletes the object.
  object->AddRef();
  const HRESULT hr = object->QueryInterface(riid, ppvObject);
  object->Release();
  return hr;
}

extern "C" HRESULT AccessibleObjectFromWindow(HWND hwnd, DWORD dwId, REFIID riid, void **ppvObject) {
  if (!ppvObject) return E_INVALIDARG;
  *ppvObject = nullptr;
  if (!IsWindow(hwnd)) return E_FAIL;
  // The cast through LONG sign-extends the id: OBJID_CLIENT, 0xFFFFFFFC as a DWORD, arrives as -4
  // and not as a large positive number.
  const LRESULT answer = SendMessageW(hwnd, WM_GETOBJECT, 0, static_cast<LPARAM>(static_cast<LONG>(dwId)));
  // The sign of the answer selects the path: negative is a failed HRESULT, positive a number from
  // LresultFromObject that can be redeemed once, and zero means the window did not answer, so the
  // standard object stands in.
  if (answer < 0) return static_cast<HRESULT>(answer);
  if (answer > 0) return ObjectFromLresult(answer, riid, 0, ppvObject);
  return CreateStdAccessibleObject(hwnd, static_cast<LONG>(dwId), riid, ppvObject);
}
