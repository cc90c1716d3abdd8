/*
 * Checks what becomes of a failure record when it reaches the boundary of a test object.
 * ReportInvokeError reads the error mode from the object and, by mode and kind, drops the record,
 * writes it to the host's log, leaves it as the thread's error object or throws it on.
 * GuardedMember wraps a member's body and turns whatever it throws into a result code, passing
 * failure records on to ReportInvokeError. The tests set a mode on a stub object and then look at
 * the result, the log and the thread error together.
 */
#include <gtest/gtest.h>

#include "framework/errors/guarded_member.h"
#include "qxtest/host_fixture.h"
#include "syntax_stub.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::host::LogEntryKind;

class ReportInvokeErrorTest : public HostFixture {
 protected:
  // The mode is set through IqxCtrlBase, another interface of the same object, while the tests
  // pass the object on as IqxControlSyntax.
  ComPtr<IqxControlSyntax> MakeTestObject(LONG errorMode) {
    ComPtr<IqxControlSyntax> object(qx::com::CreateObject<SyntaxStub>());
    object.Query<IqxCtrlBase>()->put_ErrorMode(errorMode);
    return object;
  }
};

// Modes 1 and 3 both leave an error on the thread but return different codes, and mode 3 drops
// messages and warnings where mode 1 logs them. Mode 2 logs all three kinds and returns S_OK.
// Modes 5 and -1 are unknown and give E_UNEXPECTED with no trace elsewhere. Mode 4 throws, so it
// has its own test.
TEST_F(ReportInvokeErrorTest, EachModeAndKindEndsAsTheModeSays) {
  enum class Outcome { kNothing, kThreadError, kLogEntry };
  struct Case {
    LONG mode;
    LONG kind;
    HRESULT result;
    Outcome outcome;
  } cases[] = {
      {0, ekMessage, S_OK, Outcome::kNothing},
      {0, ekWarning, S_OK, Outcome::kNothing},
      {0, ekError, S_OK, Outcome::kNothing},
      {1, ekMessage, S_OK, Outcome::kLogEntry},
      {1, ekWarning, S_OK, Outcome::kLogEntry},
      {1, ekError, kErrorAlreadyReported, Outcome::kThreadError},
      {2, ekMessage, S_OK, Outcome::kLogEntry},
      {2, ekWarning, S_OK, Outcome::kLogEntry},
      {2, ekError, S_OK, Outcome::kLogEntry},
      {3, ekMessage, S_OK, Outcome::kNothing},
      {3, ekWarning, S_OK, Outcome::kNothing},
      {3, ekError, E_FAIL, Outcome::kThreadError},
      {5, ekError, E_UNEXPECTED, Outcome::kNothing},
      {-1, ekMessage, E_UNEXPECTED, Outcome::kNothing},
  };
  EXPECT_EQ(kErrorAlreadyReported, static_cast<HRESULT>(0x847CEED2));
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", kind " << c.kind);
    // The cases share one host, so without this an entry from an earlier case would be counted in
    // the next.
    Host().Log().Clear();
    ComPtr<IqxControlSyntax> object = MakeTestObject(c.mode);
    const CqxInvokeException record(OLESTR("The item was not found."), OLESTR("Items: a, b"), c.kind);

    EXPECT_EQ(ReportInvokeError(record, object.Get()), c.result);

    // Fetched for every case, so that each outcome also proves the other channel was left empty.
    const qx::com::WString threadError = TakeThreadErrorDescription();
    const auto &entries = Host().Log().Entries();
    switch (c.outcome) {
      case Outcome::kNothing:
        EXPECT_TRUE(entries.empty());
        EXPECT_EQ(threadError, OLESTR(""));
        break;
      case Outcome::kThreadError:
        EXPECT_TRUE(entries.empty());
        EXPECT_EQ(threadError, OLESTR("Error\r\nThe item was not found.\r\nItems: a, b"));
        break;
      case Outcome::kLogEntry:
        ASSERT_EQ(entries.size(), 1u);
        // The cast works because record kinds and log entry kinds share their numeric values for
        // the three kinds tested.
        EXPECT_EQ(entries[0].kind, static_cast<LogEntryKind>(c.kind));
        EXPECT_EQ(entries[0].Text(), OLESTR("The item was not found."));
        EXPECT_EQ(entries[0].AdditionalText(), OLESTR("Items: a, b"));
        EXPECT_EQ(threadError, OLESTR(""));
        break;
    }
  }
}

// The record is thrown as the base class: a CqxBadHRInvokeException goes in, and a plain
// CqxInvokeException with the same message and details comes out. The subclass handler has to
// stand first, since the base handler would catch both.
TEST_F(ReportInvokeErrorTest, RethrowModeThrowsACopyOfEveryRecord) {
  ComPtr<IqxControlSyntax> object = MakeTestObject(4);
  try {
    (void)ReportInvokeError(CqxBadHRInvokeException(E_FAIL, 3), object.Get());
    ADD_FAILURE() << "nothing thrown";
  } catch (const CqxBadHRInvokeException &) {
    ADD_FAILURE() << "rethrown as the subclass";
  } catch (const CqxInvokeException &copy) {
    EXPECT_EQ(copy.Message(), OLESTR("An error occurred."));
    EXPECT_EQ(copy.Details(), CqxBadHRInvokeException(E_FAIL, 3).Details());
  }
  for (LONG kind : {ekMessage, ekWarning}) {
    try {
      (void)ReportInvokeError(CqxInvokeException(OLESTR("m"), OLESTR("d"), kind), object.Get());
      ADD_FAILURE() << "nothing thrown";
    } catch (const CqxInvokeException &copy) {
      EXPECT_EQ(copy.Kind(), kind);
      EXPECT_EQ(copy.Message(), OLESTR("m"));
      EXPECT_EQ(copy.Details(), OLESTR("d"));
    }
  }
  EXPECT_TRUE(Host().Log().Entries().empty());
}

// The mode decides where a record goes, so with a null object or one that has no mode nothing can
// be chosen, and the record is not logged either.
TEST_F(ReportInvokeErrorTest, AnObjectWithoutAnErrorModeIsAnInvalidArgument) {
  const CqxInvokeException record(OLESTR("m"), OLESTR(""), ekError);
  EXPECT_EQ(ReportInvokeError(record, nullptr), E_INVALIDARG);
  ComPtr<IqxSyntaxElement> notATestObject(Host().Syntax().MakeElement({}).Get());
  EXPECT_EQ(ReportInvokeError(record, notATestObject.Get()), E_INVALIDARG);
  EXPECT_TRUE(Host().Log().Entries().empty());
}

TEST_F(ReportInvokeErrorTest, GuardedMemberEndsEveryFailureAtTheBoundary) {
  ComPtr<IqxControlSyntax> object = MakeTestObject(2);
  // A member that does not throw keeps its own result, so S_FALSE is not flattened to S_OK.
  EXPECT_EQ(GuardedMember(object.Get(), [] { return S_FALSE; }), S_FALSE);
  EXPECT_EQ(GuardedMember(object.Get(),
                          []() -> HRESULT {
                            throw CqxInvokeException(OLESTR("Nothing to do."), OLESTR(""), ekMessage);
                          }),
            S_OK);
  // The explicit return type is needed because a body that only throws would otherwise be deduced
  // to return void.
  EXPECT_EQ(GuardedMember(object.Get(), []() -> HRESULT { throw std::bad_alloc(); }), E_OUTOFMEMORY);
  EXPECT_EQ(GuardedMember(object.Get(), []() -> HRESULT { throw 7; }), E_UNEXPECTED);
  // An exception of a foreign type does not follow the error mode: mode 2 would have logged an
  // error, yet this one is left on the thread.
  EXPECT_EQ(TakeThreadErrorDescription(),
            OLESTR("Error\r\nAn unexpected error occurred.\r\n"
                   "An exception of an unexpected kind reached the boundary of a test object."));
  // The single entry is the "Nothing to do." message; neither the failed allocation nor the thrown
  // number reached the log.
  ASSERT_EQ(Host().Log().Entries().size(), 1u);
  EXPECT_EQ(Host().Log().Entries()[0].kind, LogEntryKind::kMessage);
}

}  // namespace
}  // namespace qxOpenAppHook::testing
