// A node's IDispatch is its native element's: the library reads DOM members
// straight from the node object.
#include "host/tree/node.h"

namespace qx::host {

HRESULT Node::GetTypeInfoCount(UINT *count) {
  auto native = native_;
  return native ? native->GetTypeInfoCount(count) : E_UNEXPECTED;
}

HRESULT Node::GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) {
  auto native = native_;
  return native ? native->GetTypeInfo(index, locale, info) : E_UNEXPECTED;
}

HRESULT Node::GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID locale, DISPID *ids) {
  RecordAs("NodeDispatch", 5, count > 0 && names ? names[0] : nullptr);
  auto native = native_;
  return native ? native->GetIDsOfNames(iid, names, count, locale, ids) : E_UNEXPECTED;
}

HRESULT Node::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS *params, VARIANT *result,
                     EXCEPINFO *exception, UINT *argumentError) {
  RecordAs("NodeDispatch", 6, id, static_cast<LONG>(flags));
  auto native = native_;
  return native ? native->Invoke(id, iid, locale, flags, params, result, exception, argumentError)
                : E_UNEXPECTED;
}

}  // namespace qx::host
