#include "host/engine/chromium/remote_object.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "host/engine/chromium/page_scripts.h"
#include "qxcom/object.h"
#include "qxcom/utf8.h"
#include "qxcom/variant.h"

namespace qx::host::engine::chromium {
namespace {

using nlohmann::json;
using qx::com::ComPtr;
using qx::com::Variant;

// How a member is reached, as the registry's invoke takes it.
enum Kind : int { kMethod = 1, kGet = 2, kMethodOrGet = 3, kPut = 4 };

// DOM methods that only look: calling them runs no page script and changes
// nothing, so what was read of the page before still holds.
bool ChangesNothing(const std::string &method) {
  static constexpr std::string_view kLookingMethods[] = {
      "item",     "namedItem", "getAttribute",   "hasAttribute",  "getBoundingClientRect",
      "contains", "matches",   "getElementById", "querySelector", "querySelectorAll",
  };
  return std::find(std::begin(kLookingMethods), std::end(kLookingMethods), method) !=
         std::end(kLookingMethods);
}

// The number of a document not yet found.
constexpr long kNotYetFound = -1;

class RemoteObject;
// Proxies of one page know each other by pointer: an argument that is one
// of them goes to the page as the object it stands for.
thread_local std::vector<RemoteObject *> liveProxies;

class RemoteObject : public qx::com::ComObject<qx::com::MultiThreaded, IDispatch> {
 public:
  RemoteObject(std::shared_ptr<PageTarget> target, ElementId element, long object, std::string kind)
      : target_(std::move(target)), element_(element), object_(object), kind_(std::move(kind)) {
    if (element_ != kNoElement) {
      target_->CacheElement(element_, this);
      target_->HoldAgain(element_);
    }
    liveProxies.push_back(this);
  }
  ~RemoteObject() override {
    std::erase(liveProxies, this);
    if (element_ != kNoElement) target_->ForgetElement(element_);
    if (element_ != kNoElement || object_ != kNotYetFound) target_->LetGo(element_, object_);
  }

  static RemoteObject *Of(IDispatch *object) {
    for (RemoteObject *proxy : liveProxies)
      if (static_cast<IDispatch *>(proxy) == object) return proxy;
    return nullptr;
  }
  // The argument that stands for this object in a call on `target`.
  std::optional<json> AsArgument(const PageTarget &target) {
    if (target_.get() != &target) return std::nullopt;
    if (element_ == kNoElement) return json{{"value", {{scripts::kObjectArgumentKey, Object()}}}};
    return json{{"value", {{scripts::kElementArgumentKey, element_}}}};
  }
  ElementId Element() const { return element_; }
  const PageTarget *Target() const { return target_.get(); }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
    if (!count) return E_INVALIDARG;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override {
    if (!info) return E_INVALIDARG;
    *info = nullptr;
    return DISP_E_BADINDEX;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID,
                                          DISPID *ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS *params,
                                   VARIANT *result, EXCEPINFO *exception, UINT *argumentError) override;

 private:
  // Runs a registry function on this object, the one for an element or the
  // one for another object; its first argument is the object's number.
  json Run(const char *elementFunction, const char *objectFunction, json arguments);
  // S_OK, DISP_E_UNKNOWNNAME, or RPC_E_DISCONNECTED for an element no longer in the page.
  HRESULT HasMember(const std::string &name);
  // A plain member of an element as read since the page last changed.
  std::optional<json> ReadMember(const std::string &name, int kind, const DISPPARAMS &params);
  // What was read of the page, with this element's scanned members once one of them is asked for.
  const ElementReads &ReadsFor(const std::string &name);
  // A select's options collection, the same proxy all turn, read with its
  // options and their scanned members; nothing for an element that is no select.
  std::optional<HRESULT> ReadOptions(VARIANT *result);
  // What an options collection read this turn answers of itself: its
  // length, its selected index and its items.
  std::optional<HRESULT> ReadOfOptions(const std::string &name, int kind, const DISPPARAMS &params,
                                       VARIANT *result);
  HRESULT Answer(const json &answer, VARIANT *result, EXCEPINFO *exception);
  // The registry's number of the object. The page's document is found when
  // first needed, so that its proxy can be made while a dialog holds the page.
  long Object();
  const std::string &Kind() {
    (void)Object();
    return kind_;
  }

  std::shared_ptr<PageTarget> target_;
  const ElementId element_;
  long object_;                     // the registry's number of an object other than an element
  std::string kind_;                // its constructor's name; empty when it has none
  std::vector<std::string> names_;  // DISPID n is names_[n - 1]
  ComPtr<IDispatch> options_;       // a select's options collection, read in turn optionsTurn_
  unsigned long optionsTurn_ = 0;
};

json RemoteObject::Run(const char *elementFunction, const char *objectFunction, json arguments) {
  const bool element = element_ != kNoElement;
  arguments.insert(arguments.begin(), element ? json{{"value", element_}} : json{{"value", Object()}});
  return target_->CallOnRegistry(element ? elementFunction : objectFunction, std::move(arguments), true);
}

long RemoteObject::Object() {
  if (element_ == kNoElement && object_ == kNotYetFound) {
    const json document =
        target_->CallOnRegistry(scripts::kDocument, json::array(), true)["result"].value("value", json());
    if (!document.is_object() || !document.contains("object"))
      throw ProtocolError("the page has no document");
    object_ = document["object"].get<long>();
    kind_ = document.value("kind", std::string());
  }
  return object_;
}

const ElementReads &RemoteObject::ReadsFor(const std::string &name) {
  ElementReads &reads = target_->Reads();
  if (element_ == kNoElement || reads.Kept(element_) || !ElementReads::Scanned(name)) return reads;
  try {
    const json values = target_->CallOnRegistry(
        scripts::kMembersOf, json::array({json{{"value", element_}}, ScannedNames()}), true);
    reads.KeepMembers(element_, values["result"].value("value", json()));
  } catch (const ProtocolError &) {
    // Asked one by one, as the page answers.
  }
  return reads;
}

HRESULT RemoteObject::HasMember(const std::string &name) {
  if (element_ != kNoElement)
    if (const std::optional<bool> scanned = ReadsFor(name).Has(element_, name))
      return *scanned ? S_OK : DISP_E_UNKNOWNNAME;
  try {
    // The page's document is found here, when first needed.
    const bool ofKind = element_ == kNoElement && !Kind().empty();
    if (ofKind && target_->SharedMember(kind_, name)) return S_OK;
    const json answer = Run(scripts::kElementHas, scripts::kObjectHas, json::array({json{{"value", name}}}));
    const json has = answer["result"].value("value", json(false));
    if (has == "gone") return RPC_E_DISCONNECTED;
    if (has == "shared" && ofKind) target_->KeepSharedMember(kind_, name);
    return has == true || has == "shared" ? S_OK : DISP_E_UNKNOWNNAME;
  } catch (const std::exception &) {
    return target_->Gone() ? RPC_E_DISCONNECTED : DISP_E_UNKNOWNNAME;
  }
}

HRESULT RemoteObject::GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID, DISPID *ids) {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!names || !ids || count == 0 || !names[0]) return E_INVALIDARG;
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  if (target_->Gone()) return RPC_E_DISCONNECTED;
  const std::string name = qx::com::ToUtf8(names[0]);
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) {
      ids[0] = static_cast<DISPID>(i + 1);
      return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
    }
  const HRESULT has = HasMember(name);
  if (has != S_OK) return has;
  names_.push_back(name);
  ids[0] = static_cast<DISPID>(names_.size());
  // Page members take no named parameters.
  return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

// A VARIANT as a call argument of the protocol; nothing for a value that
// has no page counterpart.
std::optional<json> ArgumentOf(const VARIANT &given, const PageTarget &target) {
  const VARIANT &value = given.vt == (VT_BYREF | VT_VARIANT) && given.pvarVal ? *given.pvarVal : given;
  switch (value.vt) {
    case VT_EMPTY:
      return json::object();
    case VT_NULL:
      return json{{"value", nullptr}};
    case VT_BOOL:
      return json{{"value", value.boolVal != VARIANT_FALSE}};
    case VT_BSTR:
      return json{
          {"value", qx::com::ToUtf8({value.bstrVal ? value.bstrVal : u"", SysStringLen(value.bstrVal)})}};
    case VT_R4:
    case VT_R8: {
      const double number = value.vt == VT_R4 ? value.fltVal : value.dblVal;
      if (std::isfinite(number)) return json{{"value", number}};
      return json{{"unserializableValue", std::isnan(number) ? "NaN"
                                          : number > 0       ? "Infinity"
                                                             : "-Infinity"}};
    }
    case VT_DISPATCH: {
      RemoteObject *proxy = value.pdispVal ? RemoteObject::Of(value.pdispVal) : nullptr;
      if (!value.pdispVal) return json{{"value", nullptr}};
      if (proxy) return proxy->AsArgument(target);
      return std::nullopt;
    }
    default: {
      Variant number;
      if (SUCCEEDED(VariantChangeType(&number, &value, 0, VT_I4))) return json{{"value", number.lVal}};
      Variant text;
      if (SUCCEEDED(VariantChangeType(&text, &value, 0, VT_BSTR)))
        return json{{"value", qx::com::ToUtf8({text.bstrVal, SysStringLen(text.bstrVal)})}};
      return std::nullopt;
    }
  }
}

// A page value, as the registry answers it, as a VARIANT: numbers that are
// whole and fit as VT_I4, other numbers as VT_R8, elements as their proxies,
// other objects as proxies of the registry's numbers for them.
HRESULT ValueOf(const json &remote, const std::shared_ptr<PageTarget> &target, Variant &value) {
  const std::string type = remote.value("type", "undefined");
  if (type == "undefined") return S_OK;
  if (type == "boolean") {
    value = Variant::Bool(remote.value("value", false));
  } else if (type == "string") {
    value = Variant::Text(qx::com::FromUtf8(remote.value("value", std::string())).c_str());
  } else if (type == "number" || type == "bigint") {
    const json &number = remote.contains("value") ? remote["value"] : json();
    if (!number.is_number()) {
      const std::string text = remote.value("unserializableValue", std::string("NaN"));
      value = Variant::Double(text == "Infinity"    ? std::numeric_limits<double>::infinity()
                              : text == "-Infinity" ? -std::numeric_limits<double>::infinity()
                              : text == "-0"        ? -0.0
                                                    : std::numeric_limits<double>::quiet_NaN());
    } else if (number.is_number_integer() && number.get<std::int64_t>() >= INT32_MIN &&
               number.get<std::int64_t>() <= INT32_MAX) {
      value = Variant::Int(number.get<LONG>());
    } else {
      const double real = number.get<double>();
      const bool whole = std::floor(real) == real && real >= INT32_MIN && real <= INT32_MAX;
      value = whole ? Variant::Int(static_cast<LONG>(real)) : Variant::Double(real);
    }
  } else if (remote.value("subtype", "") == "null") {
    value.vt = VT_NULL;
  } else if (remote.contains("element") || remote.contains("object")) {
    const ComPtr<IDispatch> proxy =
        remote.contains("element")
            ? ElementProxy(target, remote["element"].get<ElementId>())
            : ObjectProxy(target, remote["object"].get<long>(), remote.value("kind", std::string()));
    if (!proxy) return E_OUTOFMEMORY;
    value = Variant::Dispatch(proxy.Get());
  } else {
    value = Variant::Text(qx::com::FromUtf8(remote.value("description", std::string())).c_str());
  }
  return S_OK;
}

std::optional<HRESULT> RemoteObject::ReadOptions(VARIANT *result) {
  ElementReads &reads = target_->Reads();
  if (!options_ || optionsTurn_ != reads.Turn()) {
    json answer;
    try {
      answer = target_->CallOnRegistry(scripts::kOptionsOf,
                                       json::array({json{{"value", element_}}, ScannedNames()}), true);
    } catch (const std::exception &) {
      return std::nullopt;  // asked as any other member, which answers the failure
    }
    const json read = answer["result"].value("value", json());
    if (!read.is_object() || !read["options"].contains("object")) return std::nullopt;
    ElementReads::Options options;
    options.selectedIndex = read.value("selectedIndex", -1L);
    for (const json &item : read["items"]) {
      const ElementId option = item[0].get<ElementId>();
      reads.KeepMembers(option, item[1]);
      options.items.push_back(option);
      // Held for this turn's reads; the proxy made of one holds it on.
      if (!target_->CachedElement(option)) target_->LetGo(option, 0);
    }
    Variant collection;
    const HRESULT hr = ValueOf(read["options"], target_, collection);
    if (FAILED(hr)) return hr;
    reads.KeepOptions(read["options"]["object"].get<long>(), std::move(options));
    options_ = collection.pdispVal;
    optionsTurn_ = reads.Turn();
  }
  if (result) *result = Variant::Dispatch(options_.Get()).Detach();
  return S_OK;
}

std::optional<HRESULT> RemoteObject::ReadOfOptions(const std::string &name, int kind,
                                                   const DISPPARAMS &params, VARIANT *result) {
  const ElementReads::Options *options =
      object_ != kNotYetFound ? target_->Reads().OptionsOf(object_) : nullptr;
  if (!options) return std::nullopt;
  Variant value;
  if ((name == "length" || name == "selectedIndex") && (kind & kGet) && params.cArgs == 0) {
    value =
        Variant::Int(name == "length" ? static_cast<LONG>(options->items.size()) : options->selectedIndex);
  } else if (name == "item" && (kind & kMethod) && params.cArgs == 1 && params.rgvarg[0].vt == VT_I4 &&
             params.rgvarg[0].lVal >= 0) {
    // Past the last option the collection answers null.
    const auto index = static_cast<std::size_t>(params.rgvarg[0].lVal);
    if (index >= options->items.size()) {
      value.vt = VT_NULL;
    } else {
      const ComPtr<IDispatch> option = ElementProxy(target_, options->items[index]);
      if (!option) return E_OUTOFMEMORY;
      value = Variant::Dispatch(option.Get());
    }
  } else {
    return std::nullopt;
  }
  if (result) *result = value.Detach();
  return S_OK;
}

HRESULT RemoteObject::Answer(const json &answer, VARIANT *result, EXCEPINFO *exception) {
  if (answer.contains("exceptionDetails")) {
    const json &details = answer["exceptionDetails"];
    const std::string text = details.contains("exception")
                                 ? details["exception"].value("description", details.value("text", ""))
                                 : details.value("text", "");
    if (text.find("qx:member") != std::string::npos) return DISP_E_MEMBERNOTFOUND;
    if (text.find("qx:count") != std::string::npos) return DISP_E_BADPARAMCOUNT;
    if (text.find("qx:gone") != std::string::npos) return RPC_E_DISCONNECTED;
    if (exception) {
      *exception = EXCEPINFO{};
      exception->scode = DISP_E_EXCEPTION;
      exception->bstrSource = SysAllocString(u"page");
      exception->bstrDescription = SysAllocString(qx::com::FromUtf8(text).c_str());
    }
    return DISP_E_EXCEPTION;
  }
  Variant value;
  const HRESULT hr = ValueOf(answer["result"].value("value", json::object()), target_, value);
  if (FAILED(hr)) return hr;
  if (result) *result = value.Detach();
  return S_OK;
}

std::optional<json> RemoteObject::ReadMember(const std::string &name, int kind, const DISPPARAMS &params) {
  if (element_ == kNoElement || !(kind & kGet) || params.cArgs != 0) return std::nullopt;
  return ReadsFor(name).Member(element_, name);
}

HRESULT RemoteObject::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                             EXCEPINFO *exception, UINT *argumentError) {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!params || (params->cArgs && !params->rgvarg) || params->cNamedArgs > params->cArgs ||
      (params->cNamedArgs && !params->rgdispidNamedArgs))
    return E_INVALIDARG;
  if (target_->Gone()) return RPC_E_DISCONNECTED;
  if (id < 1 || static_cast<std::size_t>(id) > names_.size()) return DISP_E_MEMBERNOTFOUND;
  const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  int kind = put ? kPut : (flags & DISPATCH_METHOD ? kMethod : 0) | (flags & DISPATCH_PROPERTYGET ? kGet : 0);
  if (kind == 0) return DISP_E_MEMBERNOTFOUND;
  if (put && (params->cNamedArgs != 1 || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT))
    return DISP_E_PARAMNOTFOUND;
  if (!put && params->cNamedArgs) return DISP_E_NONAMEDARGS;
  if (put && params->cArgs != 1) return DISP_E_BADPARAMCOUNT;

  const std::string &name = names_[static_cast<std::size_t>(id - 1)];
  // Every read below may call the page (the page's document is found when
  // first needed, an argument's too): nothing it throws leaves the method.
  try {
    const bool optionsOfElement =
        element_ != kNoElement && name == "options" && kind & kGet && !params->cArgs;
    if (const std::optional<HRESULT> kept = optionsOfElement ? ReadOptions(result)
                                            : element_ == kNoElement
                                                ? ReadOfOptions(name, kind, *params, result)
                                                : std::nullopt)
      return *kept;
    if (const std::optional<json> read = ReadMember(name, kind, *params)) {
      // A plain value: nothing of the page ran to give it.
      Variant value;
      const HRESULT hr = ValueOf(*read, target_, value);
      if (SUCCEEDED(hr) && result) *result = value.Detach();
      return hr;
    }
    json arguments = json::array({json{{"value", name}}, json{{"value", kind}}});
    // Arguments come last first.
    for (UINT i = params->cArgs; i-- > 0;) {
      std::optional<json> argument = ArgumentOf(params->rgvarg[i], *target_);
      if (!argument) {
        if (argumentError) *argumentError = i;
        return DISP_E_TYPEMISMATCH;
      }
      arguments.push_back(std::move(*argument));
    }
    const json answer = Run(scripts::kCallElement, scripts::kCallObject, std::move(arguments));
    const HRESULT hr = Answer(answer, result, exception);
    if (kind != kGet && !ChangesNothing(name)) target_->Changed();
    return hr;
  } catch (const ProtocolError &) {
    return target_->Gone() ? RPC_E_DISCONNECTED : E_FAIL;
  } catch (const BrowserLost &) {
    target_->MarkGone();
    return RPC_E_DISCONNECTED;
  } catch (const std::bad_alloc &) {
    return E_OUTOFMEMORY;
  } catch (const std::exception &) {
    // An answer of a shape the proxy does not know (a JSON error) leaves no
    // COM method.
    return E_FAIL;
  }
}

}  // namespace

ComPtr<IDispatch> ElementProxy(const std::shared_ptr<PageTarget> &target, ElementId element) {
  if (element == kNoElement) return nullptr;
  if (IDispatch *cached = target->CachedElement(element)) return cached;
  return qx::com::MakeObject<RemoteObject>(target, element, 0L, std::string());
}

ComPtr<IDispatch> DocumentProxy(const std::shared_ptr<PageTarget> &target) {
  return qx::com::MakeObject<RemoteObject>(target, kNoElement, kNotYetFound, std::string());
}

ComPtr<IDispatch> ObjectProxy(const std::shared_ptr<PageTarget> &target, long object, std::string kind) {
  return qx::com::MakeObject<RemoteObject>(target, kNoElement, object, std::move(kind));
}

}  // namespace qx::host::engine::chromium
