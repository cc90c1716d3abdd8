// Plug-ins as the host meets them, for node building: each answers
// IrzBasePlugin; one with a factory hands out, per index, a test builder or
// a failure (E_NOTIMPL). A test builder notes every node it is offered (its
// key, type and what its native object of the builder's type says it is)
// and attaches test objects of the priorities it is given, in that order.
#pragma once
#include <oleauto.h>

#include <memory>
#include <vector>

#include "host/com/opaque_dispatch.h"
#include "qxcom/bstr.h"
#include "qxcom/object.h"
#include "qxcom/utf8.h"
#include "qxcom/wstring.h"
#include "host_tree.h"
#include "qxnodebuilder.h"

namespace qx::host::testing {

struct OfferedNode {
  GUID key;
  GUID type;
  qx::com::WString what;  // "tagName", or "ObjectType" of a dialog
};

// The object type name of the test objects attached with a priority.
inline qx::com::WString PriorityName(LONG priority) {
  return qx::com::WString(OLESTR("priority ")) + qx::com::FromUtf8(std::to_string(priority));
}

struct BuilderLog {
  std::vector<OfferedNode> offered;
};

class TestObject : public qx::com::ComObject<qx::com::MultiThreaded, OpaqueDispatch> {};

class TestBuilder
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::com::Chain<IqxSysNodeBuilder, IrzKeyItem>> {
 public:
  TestBuilder(GUID type, std::vector<LONG> priorities, std::shared_ptr<BuilderLog> log)
      : type_(type), priorities_(std::move(priorities)), log_(std::move(log)) {}

  void STDMETHODCALLTYPE GetKey(GUID *key) override { *key = GUID_NULL; }
  HRESULT STDMETHODCALLTYPE GetBuilderType(GUID *type) override {
    *type = type_;
    return S_OK;
  }
  void STDMETHODCALLTYPE BuildNode(IUnknown *node) override;
  HRESULT STDMETHODCALLTYPE ReservedBuild(LONG, LONG, LONG) override { return S_OK; }
  LONG STDMETHODCALLTYPE ReservedCheck(LONG) override { return 0; }

 private:
  const GUID type_;
  const std::vector<LONG> priorities_;
  std::shared_ptr<BuilderLog> log_;
};

struct TestPluginSetup {
  bool hasFactory = true;
  // What GetNodeBuilder answers per index: S_OK hands out a test builder.
  std::vector<HRESULT> builders{};
  GUID type{};
  std::vector<LONG> priorities{100, 3000, 300};
};

class TestPlugin
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::com::Chain<IrzBasePlugin, IrzKeyItem>,
                                IqxSysNodeBuilderFactory> {
 public:
  explicit TestPlugin(TestPluginSetup setup, std::shared_ptr<BuilderLog> log = std::make_shared<BuilderLog>())
      : setup_(std::move(setup)), log_(std::move(log)) {}

  const BuilderLog &Log() const { return *log_; }
  // The indices GetNodeBuilder was asked for, in order.
  const std::vector<LONG> &Asked() const { return asked_; }

  void STDMETHODCALLTYPE GetKey(GUID *key) override { *key = GUID_NULL; }
  HRESULT STDMETHODCALLTYPE Initialize(IUnknown *) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ReleaseServices() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Finalize() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Notify(LONG) override { return S_OK; }

  LONG STDMETHODCALLTYPE GetNodeBuilderCount() override { return static_cast<LONG>(setup_.builders.size()); }
  HRESULT STDMETHODCALLTYPE GetNodeBuilder(LONG index, IqxSysNodeBuilder **builder) override;
  LONG STDMETHODCALLTYPE ReservedQuery() override { return 0; }
  HRESULT STDMETHODCALLTYPE ReservedNotify(LONG, LONG) override { return S_OK; }

 protected:
  void *FindInterface(REFIID iid) noexcept override {
    return iid == __uuidof(IqxSysNodeBuilderFactory) && !setup_.hasFactory ? nullptr
                                                                           : ComObject::FindInterface(iid);
  }

 private:
  const TestPluginSetup setup_;
  std::shared_ptr<BuilderLog> log_;
  std::vector<LONG> asked_;
};

}  // namespace qx::host::testing
