// The type library registry: lookups in load order, the cache, holders and
// concurrent use.
#include "entry/services/type_library_registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "qxcom/object.h"
#include "qxtest/windows_path.h"
#include "qxcontrolbase.h"

namespace {

using qx::com::ComPtr;
using qxOpenApps::TypeInfoHolder;
using qxOpenApps::TypeLibraryRegistry;

// REGKIND_NONE loads the library without registering it on the machine. A failed load is recorded
// as a test failure and gives an empty pointer, because a function with a return value cannot use
// ASSERT.
ComPtr<ITypeLib> LoadLibraryFile(const char *name) {
  const qx::com::WString path = qxtest::WindowsPathOf(std::string(QX_IDL_OUT) + "/" + name);
  ComPtr<ITypeLib> library;
  EXPECT_EQ(S_OK, LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.ReleaseAndGetAddressOf())) << name;
  return library;
}

// A library that counts how often it is searched by GUID.
class CountingTypeLib : public qx::com::ComObject<qx::com::MultiThreaded, ITypeLib> {
 public:
  // Shares ownership of the real library, which does the work; the methods below pass their calls
  // on to it.
  explicit CountingTypeLib(ComPtr<ITypeLib> inner) : inner_(std::move(inner)) {}
  std::atomic<int> guidLookups{0};

  UINT STDMETHODCALLTYPE GetTypeInfoCount() override { return inner_->GetTypeInfoCount(); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, ITypeInfo **out) override {
    return inner_->GetTypeInfo(index, out);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoType(UINT index, TYPEKIND *kind) override {
    return inner_->GetTypeInfoType(index, kind);
  }
  // The one method that adds something to the forwarding. It counts before it forwards, so a
  // search that finds nothing is counted too.
  HRESULT STDMETHODCALLTYPE GetTypeInfoOfGuid(REFGUID guid, ITypeInfo **out) override {
    ++guidLookups;
    return inner_->GetTypeInfoOfGuid(guid, out);
  }
  HRESULT STDMETHODCALLTYPE GetLibAttr(TLIBATTR **attr) override { return inner_->GetLibAttr(attr); }
  HRESULT STDMETHODCALLTYPE GetTypeComp(ITypeComp **out) override { return inner_->GetTypeComp(out); }
  HRESULT STDMETHODCALLTYPE GetDocumentation(INT index, BSTR *name, BSTR *doc, DWORD *context,
                                             BSTR *helpFile) override {
    return inner_->GetDocumentation(index, name, doc, context, helpFile);
  }
  HRESULT STDMETHODCALLTYPE IsName(LPOLESTR name, ULONG hash, BOOL *found) override {
    return inner_->IsName(name, hash, found);
  }
  HRESULT STDMETHODCALLTYPE FindName(LPOLESTR name, ULONG hash, ITypeInfo **infos, MEMBERID *ids,
                                     USHORT *found) override {
    return inner_->FindName(name, hash, infos, ids, found);
  }
  // The attributes were allocated by the inner library in GetLibAttr, so they must go back to that
  // same library.
  void STDMETHODCALLTYPE ReleaseTLibAttr(TLIBATTR *attr) override { inner_->ReleaseTLibAttr(attr); }

 private:
  ComPtr<ITypeLib> inner_;
};

// GetContainingTypeLib also reports the position of the type inside the library; the tests need
// only the library.
ComPtr<ITypeLib> ContainingLibrary(ITypeInfo *info) {
  ComPtr<ITypeLib> library;
  UINT index = 0;
  EXPECT_EQ(S_OK, info->GetContainingTypeLib(library.ReleaseAndGetAddressOf(), &index));
  return library;
}

// Each test has its own registry and so starts with no libraries and an empty cache.
class TypeLibraryRegistryTest : public ::testing::Test {
 protected:
  // Runs after tests that have already called ReleaseAll, so a second call has to be harmless.
  void TearDown() override { registry_.ReleaseAll(); }
  TypeLibraryRegistry registry_;
};

TEST_F(TypeLibraryRegistryTest, SecondLookupComesFromTheCache) {
  // The raw pointer is kept only to read the counter; the smart pointer on the next line owns the
  // object and keeps it alive until the test ends.
  auto *counting = qx::com::CreateObject<CountingTypeLib>(LoadLibraryFile("qxhost.tlb"));
  ComPtr<ITypeLib> library(counting);
  registry_.AddLoadedTypeLibrary(library.Get());
  for (int i = 0; i < 2; ++i) {
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(S_OK, registry_.FindTypeInfo(__uuidof(IqxCtrlBase), info.ReleaseAndGetAddressOf()));
    TYPEATTR *attr = nullptr;
    ASSERT_EQ(S_OK, info->GetTypeAttr(&attr));
    EXPECT_EQ(__uuidof(IqxCtrlBase), attr->guid);
    info->ReleaseTypeAttr(attr);
  }
  // The type was looked up twice but the library searched once, so the second answer came from the
  // cache.
  EXPECT_EQ(1, counting->guidLookups);
}

TEST_F(TypeLibraryRegistryTest, AGuidTwoLibrariesDefineComesFromTheFirstLoaded) {
  // widl puts IDispatch into every library it writes.
  auto first = LoadLibraryFile("qxOpenAppServices.tlb");
  auto second = LoadLibraryFile("qxhost.tlb");
  // The order of these two calls decides the result: both libraries define IDispatch, and the one
  // added first has to supply it.
  registry_.AddLoadedTypeLibrary(first.Get());
  registry_.AddLoadedTypeLibrary(second.Get());
  ComPtr<ITypeInfo> info;
  ASSERT_EQ(S_OK, registry_.FindTypeInfo(__uuidof(IDispatch), info.ReleaseAndGetAddressOf()));
  EXPECT_EQ(first, ContainingLibrary(info.Get()));
}

TEST_F(TypeLibraryRegistryTest, UnknownGuidIsNotFound) {
  const GUID unknown = {0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};
  registry_.AddLoadedTypeLibrary(LoadLibraryFile("qxhost.tlb").Get());
  // Points at something non-null that is never used as a type info, so the null check shows that a
  // failed lookup clears the argument. The holder below is prepared in the same way.
  ITypeInfo *info = reinterpret_cast<ITypeInfo *>(this);
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, registry_.FindTypeInfo(unknown, &info));
  EXPECT_EQ(nullptr, info);
  TypeInfoHolder *holder = reinterpret_cast<TypeInfoHolder *>(this);
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, registry_.AcquireTypeInfoHolder(unknown, &holder));
  EXPECT_EQ(nullptr, holder);
  // The GUID is one that the library defines, so the null address alone causes the refusal.
  EXPECT_EQ(E_POINTER, registry_.AcquireTypeInfoHolder(__uuidof(IqxCtrlBase), nullptr));
}

TEST_F(TypeLibraryRegistryTest, ReleaseAllLeavesEveryHolderEmpty) {
  // The temporary pointer is gone when this statement ends, so the registry needs a reference of
  // its own for the lookups below to succeed.
  registry_.AddLoadedTypeLibrary(LoadLibraryFile("qxhost.tlb").Get());
  // Holders are plain pointers that the test does not release. They must stay readable after
  // ReleaseAll, which empties their typeInfo but leaves the holders themselves in place.
  TypeInfoHolder *first = nullptr, *second = nullptr;
  ASSERT_EQ(S_OK, registry_.AcquireTypeInfoHolder(__uuidof(IqxCtrlBase), &first));
  ASSERT_EQ(S_OK, registry_.AcquireTypeInfoHolder(__uuidof(IqxControlSyntax), &second));
  ASSERT_TRUE(first->typeInfo && second->typeInfo);
  registry_.ReleaseAll();
  EXPECT_FALSE(first->typeInfo);
  EXPECT_FALSE(second->typeInfo);
  ComPtr<ITypeInfo> info;
  // The libraries are dropped as well as the cached types, so a GUID that was found a moment ago
  // is now unknown.
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND,
            registry_.FindTypeInfo(__uuidof(IqxCtrlBase), info.ReleaseAndGetAddressOf()));
}

TEST_F(TypeLibraryRegistryTest, ConcurrentLookupsAgreeWithTheLibrary) {
  auto library = LoadLibraryFile("qxhost.tlb");
  // Nothing is looked up before the threads start, so their first rounds compete to fill the
  // cache.
  registry_.AddLoadedTypeLibrary(library.Get());
  const GUID guids[] = {__uuidof(IqxCtrlBase), __uuidof(IqxControlSyntax), __uuidof(IDispatch)};
  // Raised by several threads at once and therefore atomic. Eight threads with 200 rounds over
  // three GUIDs make 4800 passes, and each of them must succeed.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int round = 0; round < 200; ++round) {
        for (const GUID &guid : guids) {
          ComPtr<ITypeInfo> info;
          TypeInfoHolder *holder = nullptr;
          // Both ways to a type have to agree: the holder must carry the same type info pointer
          // that FindTypeInfo returned.
          if (FAILED(registry_.FindTypeInfo(guid, info.ReleaseAndGetAddressOf())) ||
              FAILED(registry_.AcquireTypeInfoHolder(guid, &holder)) || holder->typeInfo != info) {
            ++wrong;
            // After a failure info may be empty, so its attributes cannot be read.
            continue;
          }
          TYPEATTR *attr = nullptr;
          if (FAILED(info->GetTypeAttr(&attr)) || attr->guid != guid) ++wrong;
          // attr stays null if GetTypeAttr failed, and then there is nothing to give back.
          if (attr) info->ReleaseTypeAttr(attr);
        }
      }
    });
  }
  // All threads must have finished before the counter is read and before the locals that they use
  // by reference go away.
  for (auto &thread : threads) thread.join();
  EXPECT_EQ(0, wrong);
}

}  // namespace
