// Records in variants: VariantClear and VariantCopy work through the
// record's IRecordInfo, and no conversion takes a record.
#include <gtest/gtest.h>

#include <cstring>

#include "test_values.h"

namespace {

// A record of two numbers. The record info counts its references and the
// calls that clearing and copying make, and copies the numbers itself.
struct Pair {
  LONG first;
  LONG second;
};

// The object is a member of the fixture, so Release only lowers the count and nothing is deleted
// at zero. The count starts at 1 for the fixture itself; a test that balances its references ends
// at 1 again.
class PairInfo final : public IRecordInfo {
 public:
  ULONG References() const { return references_; }
  int Clears() const { return clears_; }
  int Copies() const { return copies_; }
  const void *LastCleared() const { return last_cleared_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override {
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IRecordInfo)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }
  HRESULT STDMETHODCALLTYPE RecordInit(PVOID) override { return E_NOTIMPL; }
  // A Pair owns nothing, so clearing just notes the call and the address it was given. The memory
  // stays untouched, which lets a test free a copied block afterwards.
  HRESULT STDMETHODCALLTYPE RecordClear(PVOID existing) override {
    ++clears_;
    last_cleared_ = existing;
    return S_OK;
  }
  // The caller must supply a destination of at least sizeof(Pair) bytes, the size that GetSize
  // reports.
  HRESULT STDMETHODCALLTYPE RecordCopy(PVOID existing, PVOID copy) override {
    ++copies_;
    std::memcpy(copy, existing, sizeof(Pair));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetGuid(GUID *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetName(BSTR *) override { return E_NOTIMPL; }
  // RecordCreate answers null here, so the size from this method is what a copier has to go by
  // when it allocates the new record's block.
  HRESULT STDMETHODCALLTYPE GetSize(ULONG *size) override {
    *size = sizeof(Pair);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(ITypeInfo **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetField(PVOID, LPCOLESTR, VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetFieldNoCopy(PVOID, LPCOLESTR, VARIANT *, PVOID *) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE PutField(ULONG, PVOID, LPCOLESTR, VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE PutFieldNoCopy(ULONG, PVOID, LPCOLESTR, VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetFieldNames(ULONG *, BSTR *) override { return E_NOTIMPL; }
  BOOL STDMETHODCALLTYPE IsMatchingType(IRecordInfo *) override { return FALSE; }
  PVOID STDMETHODCALLTYPE RecordCreate() override { return nullptr; }
  HRESULT STDMETHODCALLTYPE RecordCreateCopy(PVOID, PVOID *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE RecordDestroy(PVOID) override { return E_NOTIMPL; }

 private:
  ULONG references_ = 1;
  int clears_ = 0;
  int copies_ = 0;
  const void *last_cleared_ = nullptr;
};

class Records : public ::testing::Test {
 protected:
  // The variant is put together by hand. Setting V_RECORDINFO stores a bare pointer, so the
  // reference has to be added separately; the count is 2 when a test body starts.
  void SetUp() override {
    V_VT(&record_) = VT_RECORD;
    V_RECORD(&record_) = &pair_;
    V_RECORDINFO(&record_) = &info_;
    info_.AddRef();  // the variant's reference
  }

  Pair pair_ = {3, 4};
  PairInfo info_;
  // A plain VARIANT has no destructor, so each test clears it itself to give back the reference
  // taken in SetUp.
  VARIANT record_;
};

// The count goes from 2 back to 1, the fixture's own reference. The address check shows that the
// record info was handed the fixture's pair_ and not a copy of it.
TEST_F(Records, ClearLetsTheRecordInfoClearTheFieldsAndReleasesIt) {
  ASSERT_EQ(VariantClear(&record_), S_OK);
  EXPECT_EQ(V_VT(&record_), VT_EMPTY);
  EXPECT_EQ(info_.Clears(), 1);
  EXPECT_EQ(info_.LastCleared(), &pair_);
  EXPECT_EQ(info_.References(), 1u);
}

TEST_F(Records, CopyMakesANewRecordThroughTheRecordInfo) {
  VARIANT copy;
  VariantInit(&copy);
  ASSERT_EQ(VariantCopy(&copy, &record_), S_OK);
  ASSERT_EQ(V_VT(&copy), VT_RECORD);
  EXPECT_EQ(V_RECORDINFO(&copy), static_cast<IRecordInfo *>(&info_));
  // One reference is the fixture's, one belongs to record_ and one to copy, which makes 3.
  EXPECT_EQ(info_.References(), 3u) << "held by the original and the copy";
  EXPECT_EQ(info_.Copies(), 1);
  // The address is saved now because clearing the variant gives up the record without freeing its
  // block, and the test needs the pointer to free it.
  void *copied = V_RECORD(&copy);
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied, static_cast<void *>(&pair_));
  // The second number of {3, 4} arrives only if RecordCopy filled the new block.
  EXPECT_EQ(static_cast<Pair *>(copied)->second, 4);

  ASSERT_EQ(VariantClear(&copy), S_OK);
  EXPECT_EQ(info_.LastCleared(), copied);
  EXPECT_EQ(info_.References(), 2u);
  CoTaskMemFree(copied);  // a cleared record's block stays its owner's
  ASSERT_EQ(VariantClear(&record_), S_OK);
}

TEST_F(Records, NoConversionTakesARecord) {
  for (VARTYPE target : {VT_I4, VT_BSTR, VT_BOOL}) {
    SCOPED_TRACE(TypeName(target));
    OwnedVariant result;
    // A refused conversion must leave the result as OwnedVariant initialized it, VT_EMPTY, whether
    // or not a locale is passed.
    EXPECT_EQ(VariantChangeType(result.get(), &record_, 0, target), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(VariantChangeTypeEx(result.get(), &record_, 0x409, 0, target), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(V_VT(result.get()), VT_EMPTY);
  }
  ASSERT_EQ(VariantClear(&record_), S_OK);
  // Back at 1 after six refused conversions: none of them kept a reference to the record info.
  EXPECT_EQ(info_.References(), 1u);
}

}  // namespace
