// The host's small dispatch objects of web nodes (a dialog, its text boxes,
// an element's extension): names from a fixed table (case-sensitive, as a
// script writes them), each a property to read, a property to read and
// write, or a method of 32-bit integer arguments; with the standard answers
// to a wrong call. Each call goes to the record of calls by member name.
#pragma once
#include <oaidl.h>

#include <span>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "qxcom/object.h"
#include "qxcom/variant.h"

namespace qx::host::webnodes {

enum class MemberKind { kRead, kReadWrite, kMethod };

struct MemberEntry {
  const OLECHAR *name;
  MemberKind kind;
  UINT argumentCount = 0;  // methods only, at most two
};

class LateBoundObject : public qx::com::ComObject<qx::com::MultiThreaded, IDispatch>, public RecordedObject {
 public:
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID,
                                          DISPID *ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS *params,
                                   VARIANT *result, EXCEPINFO *exception, UINT *argumentError) override;

 protected:
  // A member's DISPID is its place in the table, from 1.
  LateBoundObject(std::shared_ptr<CallRecorder> recorder, std::string service, std::string object,
                  std::span<const MemberEntry> members);

  virtual HRESULT Get(DISPID member, qx::com::Variant &value) = 0;
  virtual HRESULT Put(DISPID member, const VARIANT &value) { return DISP_E_MEMBERNOTFOUND; }
  virtual HRESULT Call(DISPID member, const std::vector<LONG> &arguments, qx::com::Variant &value) {
    return DISP_E_MEMBERNOTFOUND;
  }
  // A written value the record must not hold.
  virtual bool IsSecret(DISPID member) const { return false; }

 private:
  const MemberEntry *Member(DISPID id) const;
  void RecordCall(const OLECHAR *name, const std::vector<LONG> &arguments) const;
  HRESULT InvokeMember(DISPID id, const MemberEntry &member, WORD flags, const DISPPARAMS &params,
                       VARIANT *result, UINT *argumentError);

  std::span<const MemberEntry> members_;
};

}  // namespace qx::host::webnodes
