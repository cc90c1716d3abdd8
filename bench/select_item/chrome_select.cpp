#include <optional>
#include <stdexcept>

#include "host/host.h"
#include "host/loader/plugin_library.h"
#include "host/loader/product_folder.h"
#include "host/script/builtin_world.h"
#include "qxcom/query.h"
#include "qxidentifiers.h"
#include "qxwin/clock.h"
#include "select_bench.h"

namespace selectbench {
namespace {

// As `qxhost play` sets it up: the library through its registrator, its
// plug-ins initialised with the host's root, the page's nodes offered to
// their node builders; the test object is the one they attached.
class ChromeSelect : public Select {
 public:
  ChromeSelect() {
    qx::platform::UseVirtualClock();
    host_.emplace();
    log_ = &host_->Log();
    host_->Options().Set(qx::contract::kStateChangeTimeoutOption, qx::com::Variant::Int(10000));
    library_.emplace(*host_);
    if (FAILED(library_->Load(qx::host::FindProductFolder(std::filesystem::path(QX_PRODUCT_DIR)))))
      throw std::runtime_error("the library does not load from " QX_PRODUCT_DIR);
    world_.emplace(*host_, library_->Plugins());
    const auto chrome = *qx::host::browsers::BrowserNamed("chrome");
    world_->Open(chrome, QX_SHOP_PAGE);
    const auto found = world_->Find(chrome, 1, "#tea", qx::host::script::ElementView::kTestObject);
    if (found.size() == 1) combo_ = qx::com::TryQuery<IqxControlComboBox>(found[0].Get());
    if (!combo_) throw std::runtime_error("the shop's \"#tea\" has no combo box");
  }

  ~ChromeSelect() override {
    combo_.Reset();
    world_.reset();
    (void)library_->Unload();
    library_.reset();
    host_.reset();
    qx::platform::UseRealClock();
  }

 private:
  std::optional<qx::host::Host> host_;
  std::optional<qx::host::PluginLibrary> library_;
  std::optional<qx::host::script::BuiltinWorld> world_;
};

}  // namespace

std::unique_ptr<Select> MakeChromeSelect() { return std::make_unique<ChromeSelect>(); }

}  // namespace selectbench
