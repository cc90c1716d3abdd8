/*
 * Sets up a host, the product library and a world of browsers, and calls the objects of an opened
 * page by name through IDispatch. Open stores the page number that Find searches, so it has to
 * come first; what Find returns goes to CallMethod or TextProperty. A failed load, search or
 * method call is written to stderr and not thrown.
 */
#include "bench_world.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "host/loader/product_folder.h"
#include "qxcom/utf8.h"
#include "qxidentifiers.h"
#include "qxwin/clock.h"

namespace benchworld {

using qx::com::ComPtr;
using qx::com::Variant;

BenchWorld::BenchWorld(WorldSetup setup) : chrome_(*qx::host::browsers::BrowserNamed("chrome")) {
  if (setup.realClock)
    qx::platform::UseRealClock();
  else
    qx::platform::UseVirtualClock();
  host_.Calls().KeepNothing();  // as `qxhost run` keeps none
  host_.Options().Set(qx::contract::kStateChangeTimeoutOption, Variant::Int(10000));
  host_.Options().Set(qx::contract::kDelayBetweenEventsOption, Variant::Int(setup.delayBetweenEvents));
  if (FAILED(library_.Load(qx::host::FindProductFolder(std::filesystem::path(QX_PRODUCT_DIR)))))
    std::fprintf(stderr, "the library cannot be loaded from %s\n", QX_PRODUCT_DIR);
  world_ =
      std::make_unique<qx::host::script::BuiltinWorld>(host_, library_.Plugins(), std::move(setup.engine));
  if (setup.pageDelays) world_->SetPageDelays(*setup.pageDelays);
}

// The world was given the library's plug-ins, so it goes before the library is unloaded. The real
// clock comes back whichever one the setup chose.
BenchWorld::~BenchWorld() {
  world_.reset();
  (void)library_.Unload();
  qx::platform::UseRealClock();
}

void BenchWorld::Open(const std::filesystem::path &page) { page_ = world_->Open(chrome_, page); }

ComPtr<IDispatch> BenchWorld::Find(const std::string &selector) {
  const auto found = world_->Find(chrome_, page_, selector, qx::host::script::ElementView::kTestObject);
  // No match and several matches both end in a null pointer, which CallMethod and TextProperty
  // take as a failure.
  if (found.size() != 1)
    std::fprintf(stderr, "\"%s\" matches %zu elements\n", selector.c_str(), found.size());
  return found.size() == 1 ? found.front() : nullptr;
}

bool CallMethod(IDispatch *object, const OLECHAR *name, std::initializer_list<Variant> arguments) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  DISPID id = 0;
  // DISPPARAMS holds the arguments last first: a call with (Banana, 0) is passed as {0, Banana}.
  std::vector<Variant> reversed(std::rbegin(arguments), std::rend(arguments));
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  Variant result;
  const bool called =
      object && SUCCEEDED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) &&
      SUCCEEDED(object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, result.Out(), nullptr, nullptr));
  if (!called) std::fprintf(stderr, "the call of %s failed\n", qx::com::ToUtf8(name).c_str());
  return called;
}

qx::com::WString TextProperty(IDispatch *object, const OLECHAR *name) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  DISPID id = 0;
  Variant value;
  DISPPARAMS none{};
  if (!object || FAILED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) ||
      FAILED(object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.Out(), nullptr, nullptr)) ||
      value.vt != VT_BSTR)
    return {};
  // The length comes from the BSTR itself, so text after an embedded zero is kept, and a null BSTR
  // counts as length 0.
  return qx::com::WString(value.bstrVal, SysStringLen(value.bstrVal));
}

std::filesystem::path WritePage(const std::string &name, const std::string &html) {
  const std::filesystem::path path = std::filesystem::path(QX_BENCH_PAGES) / name;
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the file is written out before
  // its path is returned.
  std::ofstream(path, std::ios::binary) << html;
  return path;
}

}  // namespace benchworld
