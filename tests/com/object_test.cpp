// The COM toolkit: interface maps, reference counts and the module lock.
#include <gtest/gtest.h>

#include <oleauto.h>

#include <new>

#include "qxcom/object.h"

namespace {

using qx::com::Chain;
using qx::com::ComObject;
using qx::com::ComPtr;
using qx::com::ModuleLock;

struct IBase : IUnknown {
  virtual int Base() = 0;
};
struct IDerived : IBase {
  virtual int Derived() = 0;
};
struct IOther : IUnknown {
  virtual int Other() = 0;
};
}  // namespace
// The identifiers differ in their last byte alone. They are declared at global scope, so the
// unnamed namespace is closed before them and reopened after.
__CRT_UUID_DECL(IBase, 0x11111111, 0x0000, 0x0000, 0, 0, 0, 0, 0, 0, 0, 1)
__CRT_UUID_DECL(IDerived, 0x11111111, 0x0000, 0x0000, 0, 0, 0, 0, 0, 0, 0, 2)
__CRT_UUID_DECL(IOther, 0x11111111, 0x0000, 0x0000, 0, 0, 0, 0, 0, 0, 0, 3)

namespace {

// IDerived and IBase form one inheritance line and are listed together as a chain, while IOther is
// a separate branch with an IUnknown base of its own. The identity check needs that second branch.
template <typename Model>
class Sample : public ComObject<Model, Chain<IDerived, IBase>, IOther> {
 public:
  // The flag must outlive the object, because the destructor writes through this pointer.
  explicit Sample(bool *destroyed) : destroyed_(destroyed) {}
  ~Sample() override { *destroyed_ = true; }
  int Base() override { return 1; }
  int Derived() override { return 2; }
  int Other() override { return 3; }

 private:
  bool *destroyed_;
};

template <typename Model>
class ObjectTest : public ::testing::Test {};
using Models = ::testing::Types<qx::com::MultiThreaded, qx::com::SingleThreaded>;
// Each typed test runs once per threading model, which reaches Sample as TypeParam.
TYPED_TEST_SUITE(ObjectTest, Models);

TYPED_TEST(ObjectTest, AnswersEveryListedInterfaceAndItsBases) {
  bool destroyed = false;
  {
    // The inner scope ends the last reference, so the destroyed flag can be checked right after
    // it.
    ComPtr<IDerived> derived(qx::com::CreateObject<Sample<TypeParam>>(&destroyed));
    ASSERT_TRUE(derived);
    EXPECT_EQ(2, derived->Derived());
    EXPECT_EQ(1, derived.template Query<IBase>()->Base());
    EXPECT_EQ(3, derived.template Query<IOther>()->Other());
    // IUnknown is one identity, whichever interface it is asked from.
    EXPECT_EQ(derived.template Query<IUnknown>().Get(),
              derived.template Query<IOther>().template Query<IUnknown>().Get());
    ComPtr<IDispatch> none;
    // A refused query has to report E_NOINTERFACE and also leave the receiving pointer empty.
    EXPECT_EQ(E_NOINTERFACE, derived.As(&none));
    EXPECT_FALSE(none);
    EXPECT_EQ(E_POINTER, derived->QueryInterface(__uuidof(IOther), nullptr));
  }
  EXPECT_TRUE(destroyed);
}

// A new object carries no reference of its own, so the first AddRef returns 1 and the matching
// Release destroys it. Lock counts are compared with the count taken beforehand, not with zero.
TYPED_TEST(ObjectTest, CreationStartsAtZeroAndHoldsTheModuleLock) {
  bool destroyed = false;
  long before = ModuleLock::Count();
  auto *raw = qx::com::CreateObject<Sample<TypeParam>>(&destroyed);
  EXPECT_EQ(before + 1, ModuleLock::Count());
  EXPECT_EQ(1u, raw->AddRef());
  EXPECT_EQ(0u, raw->Release());
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(before, ModuleLock::Count());
}

// An object whose constructor cannot get the memory it needs.
class Starved : public ComObject<qx::com::MultiThreaded, IOther> {
 public:
  // By now the ComObject base is fully constructed, so C++ runs its destructor as the exception
  // leaves, and that gives the module lock back.
  Starved() { throw std::bad_alloc(); }
  int Other() override { return 0; }
};

TEST(CreateObjectTest, AConstructorOutOfMemoryIsAnEmptyResultNotATerminatedProcess) {
  const long before = ModuleLock::Count();
  EXPECT_EQ(nullptr, qx::com::CreateObject<Starved>());
  EXPECT_EQ(before, ModuleLock::Count()) << "the lock taken by the base is given back";
}

}  // namespace
