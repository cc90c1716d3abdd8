// Processes as the plug-ins see them: the module list from the
// module-information service, the extension container and the hook loader,
// which keeps its calls in order.
#include <gmock/gmock.h>

#include <cstddef>

#include "host/processes/processes_service.h"
#include "host_test.h"

namespace qx::host::testing {
namespace {

using qx::com::Variant;
using qx::com::WString;
using ::testing::ElementsAre;

// The initialiser may call host() because the HostTest base is constructed first. service_ is only
// the address of what InstallProcesses returns and owns nothing. gtest builds a new fixture for
// each test, so the installation runs anew each time.
class ProcessesTest : public HostTest {
 protected:
  ProcessesService *service_ = &InstallProcesses(host());
};

// The file name is the record's third 32-bit field on the 32-bit target,
// and the folder comes after it.
static_assert(sizeof(void *) != 4 || offsetof(QxModuleRecord, FileName) == 8);
// Checked on every target, while the assertion above passes trivially where pointers are not 4
// bytes wide.
static_assert(offsetof(QxModuleRecord, Folder) > offsetof(QxModuleRecord, FileName));

TEST_F(ProcessesTest, TheServiceListsTheModulesOfAProcessItKnowsAndNoneOfAnyOther) {
  ProcessObject &process = service_->AddProcess(
      {"chrome",
       {{OLESTR("chrome.exe"), OLESTR("C:\\Chrome")}, {OLESTR("chrome.dll"), OLESTR("C:\\Chrome\\1")}}});
  auto processes = Service<IqxProcesses>();
  ComPtr<IqxModuleList> modules;
  ASSERT_EQ(S_OK,
            processes->GetModuleList(ProcessesService::AsProcess(process), modules.ReleaseAndGetAddressOf()));
  LONG count = 0;
  ASSERT_EQ(S_OK, modules->GetCount(&count));
  ASSERT_EQ(2, count);
  QxModuleRecord record{};
  // Indices start at 0: with a count of 2, index 1 is chrome.dll and index 2 is the first one
  // refused.
  ASSERT_EQ(S_OK, modules->GetModule(1, &record));
  EXPECT_EQ(WString(OLESTR("chrome.dll")), WString(record.FileName));
  EXPECT_EQ(WString(OLESTR("C:\\Chrome\\1")), WString(record.Folder));
  EXPECT_EQ(E_INVALIDARG, modules->GetModule(2, &record));

  ComPtr<IqxModuleList> none;
  // The root is a valid object but no process of the service. S_FALSE is a success code, so a
  // caller that tests only SUCCEEDED must still check the list for null.
  EXPECT_EQ(S_FALSE, processes->GetModuleList(host().Root(), none.ReleaseAndGetAddressOf()));
  EXPECT_FALSE(none);
}

// What a plug-in finds under an identifier of the process's container.
ComPtr<IUnknown> Extension(ProcessObject &process, const GUID &id, HRESULT *result = nullptr) {
  ComPtr<IqxExtensionContainer> container;
  // Both flags in this function start as VARIANT_TRUE, so an answer of "not there" counts only
  // when the call has written it.
  VARIANT_BOOL present = VARIANT_TRUE;
  const HRESULT hr = ComPtr<IUnknown>(ProcessesService::AsProcess(process))
                         .Query<IqxProcess>()
                         ->GetExtensions(container.ReleaseAndGetAddressOf(), &present);
  // Handed out rather than asserted, because S_FALSE is the expected answer for a process without
  // a container.
  if (result) *result = hr;
  if (!present) {
    EXPECT_FALSE(container);
    return nullptr;
  }
  ComPtr<IUnknown> object;
  VARIANT_BOOL found = VARIANT_TRUE;
  container->GetExtension(id, object.ReleaseAndGetAddressOf(), &found);
  // The flag and the pointer must agree. The cast works as VARIANT_FALSE is 0 and VARIANT_TRUE is
  // -1.
  EXPECT_EQ(bool(found), bool(object));
  return object;
}

TEST_F(ProcessesTest, TheHookLoaderIsFoundUnderItsIdentifierWhenTheProcessHasOne) {
  ProcessObject &hooked = service_->AddProcess({"hooked", {}});
  // The two flags separate two kinds of absence: this process has a container without the hook
  // loader in it, while the next has no container at all, whatever its second flag says.
  ProcessObject &unhooked = service_->AddProcess({"unhooked", {}, true, false});
  ProcessObject &bare = service_->AddProcess({"bare", {}, false, true});
  const GUID other = {0x381EEA29, 0x7476, 0x48C1, {0xBE, 0xB1, 0xF6, 0x6C, 0x6F, 0xA8, 0xB9, 0x9F}};

  ComPtr<IUnknown> loader = Extension(hooked, kHookLoaderExtension);
  ASSERT_TRUE(loader);
  EXPECT_TRUE(loader.Query<IDispatch>());
  EXPECT_FALSE(Extension(hooked, other));
  EXPECT_FALSE(Extension(unhooked, kHookLoaderExtension));
  HRESULT hr = S_OK;
  EXPECT_FALSE(Extension(bare, kHookLoaderExtension, &hr));
  EXPECT_EQ(S_FALSE, hr);
}

HRESULT CallLoader(IDispatch *loader, DISPID member, std::vector<Variant> arguments) {
  // Dispatch arguments go last first.
  std::vector<VARIANTARG> reversed(arguments.rbegin(), arguments.rend());
  // For SetHookOption("{K}", 2) the array holds 2 at index 0 and "{K}" at index 1. VARIANTARG has
  // no destructor, so the reversed copies free nothing; arguments keeps its values alive until
  // Invoke has returned. No argument is passed by name, hence the null and the 0.
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  Variant result;
  return loader->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result.Out(),
                        nullptr, nullptr);
}

TEST_F(ProcessesTest, TheHookLoaderRecordsEveryCallInOrderAndCanRefuseLoads) {
  ProcessObject &process = service_->AddProcess({"chrome", {}});
  ComPtr<IDispatch> loader = Extension(process, kHookLoaderExtension).Query<IDispatch>();
  ASSERT_TRUE(loader);
  EXPECT_EQ(S_OK, CallLoader(loader.Get(), kSetHookOption, {Variant::Text(OLESTR("{K}")), Variant::Int(2)}));
  EXPECT_EQ(S_OK, CallLoader(loader.Get(), kLoadHookModule,
                             {Variant::Text(OLESTR("{L}")), Variant::Text(OLESTR("hook.dll")), Variant()}));
  process.Loader()->RejectLoads(true);
  EXPECT_EQ(E_FAIL, CallLoader(loader.Get(), kLoadHookModule,
                               {Variant::Text(OLESTR("{L}")), Variant::Text(OLESTR("hook.dll")), Variant()}));
  EXPECT_EQ(DISP_E_BADPARAMCOUNT, CallLoader(loader.Get(), kSetHookOption, {Variant::Int(1)}));
  EXPECT_EQ(DISP_E_MEMBERNOTFOUND, CallLoader(loader.Get(), 0x09000003, {}));
  // Five calls were made and three are listed. The refused load is recorded just like the one that
  // succeeded, while the call with too few arguments and the one to an unknown member leave no
  // entry. A Variant without a value is written as empty.
  EXPECT_THAT(process.Loader()->CallTexts(),
              ElementsAre("SetHookOption(\"{K}\", 2)", "LoadHookModule(\"{L}\", \"hook.dll\", empty)",
                          "LoadHookModule(\"{L}\", \"hook.dll\", empty)"));
}

}  // namespace
}  // namespace qx::host::testing
