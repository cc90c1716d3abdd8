// The library calls host interfaces by slot, so every member the library uses
// must sit at the slot it is called at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "host_input.h"
#include "host_log.h"
#include "host_messages.h"
#include "host_options.h"
#include "host_playback.h"
#include "host_processes.h"
#include "host_recorder.h"
#include "host_root.h"
#include "host_syntax.h"
#include "host_tree.h"
#include "host_windows.h"

namespace {

// The vtable slot of a virtual member, from its member-pointer form in the
// Itanium C++ ABI: one plus the byte offset into the vtable.
template <typename C, typename R, typename... A>
int SlotOf(R (STDMETHODCALLTYPE C::*member)(A...)) {
  // Mirrors the two words of a member pointer in this ABI. For a virtual member the first word is
  // odd, as it is one plus a multiple of the pointer size; for any other member it is the
  // function's address. The second word adjusts the object pointer and isn't needed for the slot.
  struct {
    std::uintptr_t pointer;
    std::ptrdiff_t adjustment;
  } form;
  // Stops the build where a member pointer has another size, as the copy below would then read the
  // wrong bytes.
  static_assert(sizeof form == sizeof member);
  // The bytes are copied because the language has no cast from a member pointer to an integer.
  std::memcpy(&form, &member, sizeof form);
  // With 8-byte pointers slot 11 is stored as 1 + 11 * 8 = 89, and (89 - 1) / 8 gives 11 again. An
  // even first word means the member isn't virtual; the -1 returned then matches no expected slot,
  // so the test fails for it.
  return form.pointer & 1 ? static_cast<int>((form.pointer - 1) / sizeof(void *)) : -1;
}

// A row pairs the slot computed from the interface declaration with the slot the library calls.
// QX_SLOT fills the rows, SlotOf supplies the computed number, and the single test at the end
// compares the two, so declarations and expectations meet only in this table.
struct SlotCase {
  const char *member;
  int slot;
  int expected;
};

// The name printed on a failure is built from the macro arguments, so it can't drift from the
// member tested. The member must not be overloaded within its interface, or the compiler couldn't
// tell which signature SlotOf is given.
#define QX_SLOT(Interface, Member, expected) \
  { #Interface "::" #Member, SlotOf(&Interface::Member), expected }

// Slots count from 0, and the three IUnknown members take 0 to 2, so 3 is the first slot an
// interface can fill itself, as with IqxNode::GetKey. Adding, removing or moving a virtual member
// shifts those declared after it, which callers that are already built would not notice. Members
// with the same name may sit at different slots: GetOption is 11 in IqxOptions and 23 in
// IqxOptionReader. A member not listed here isn't checked, so one that the library starts to call
// needs a row.
const SlotCase kSlots[] = {
    QX_SLOT(IqxHostServices, GetService, 11),
    QX_SLOT(IqxProcesses, GetModuleList, 11),
    QX_SLOT(IqxModuleList, GetCount, 3),
    QX_SLOT(IqxModuleList, GetModule, 4),
    QX_SLOT(IqxProcess, GetExtensions, 7),
    QX_SLOT(IqxExtensionContainer, GetExtension, 3),
    QX_SLOT(IqxScriptEventAnalyzer, AnalyzeEvents, 5),
    QX_SLOT(IqxObjectTree, GetRoot, 18),
    QX_SLOT(IqxObjectTree, GetNodeByKey, 20),
    QX_SLOT(IqxNode, GetKey, 3),
    QX_SLOT(IqxNode, GetParent, 10),
    QX_SLOT(IqxNode, AttachObject, 11),
    QX_SLOT(IqxNode, GetNativeObject, 13),
    QX_SLOT(IqxNode, GetNodeType, 25),
    QX_SLOT(IqxNode, GetChildren, 30),
    QX_SLOT(IqxNode, GetExtension, 31),
    QX_SLOT(IqxNode, GetProperty, 32),
    QX_SLOT(IqxNodeEnumerator, HasMore, 4),
    QX_SLOT(IqxNodeEnumerator, Next, 6),
    QX_SLOT(IqxNodeControl, GetScreenLeft, 10),
    QX_SLOT(IqxNodeControl, GetScreenTop, 11),
    QX_SLOT(IqxNodeControl, GetWidth, 12),
    QX_SLOT(IqxNodeControl, GetHeight, 13),
    QX_SLOT(IqxNodeControl, GetEnabled, 14),
    QX_SLOT(IqxNodeControl, CaptureElement, 15),
    QX_SLOT(IqxNodeControl, Capture, 16),
    QX_SLOT(IqxProcessNode, GetFileVersion, 19),
    QX_SLOT(IqxFileVersion, GetMajorVersion, 7),
    QX_SLOT(IqxNativeWindowObject, GetWindow, 19),
    QX_SLOT(IqxMouseActions, Click, 7),
    QX_SLOT(IqxNodeExtensions, FindExtension, 11),
    QX_SLOT(IqxNodeExtension, GetDispatch, 15),
    QX_SLOT(IqxInputTarget, PrepareInput, 8),
    QX_SLOT(IqxNodeWindow, GetWindow, 3),
    QX_SLOT(IqxTopLevelNode, FindNodeByWindow, 7),
    QX_SLOT(IqxNodeHostWindow, GetHostWindow, 19),
    QX_SLOT(IqxInputService, CreateClickAgent, 11),
    QX_SLOT(IqxInputService, GetKeyboard, 14),
    QX_SLOT(IqxKeyboard, SendKeys, 16),
    QX_SLOT(IqxClickAgent, Click, 7),
    QX_SLOT(IqxClickAgent, ClickM, 8),
    QX_SLOT(IqxClickAgent, ClickR, 9),
    QX_SLOT(IqxClickAgent, DblClick, 10),
    QX_SLOT(IqxClickAgent, DblClickM, 11),
    QX_SLOT(IqxClickAgent, DblClickR, 12),
    QX_SLOT(IqxClickAgent, MouseMove, 17),
    QX_SLOT(IqxClickAgent, MouseWheel, 18),
    QX_SLOT(IqxSyntaxElement, SetParentStep, 20),
    QX_SLOT(IqxSyntaxService, CreateObject, 11),
    QX_SLOT(IqxSyntaxService, RenderText, 16),
    QX_SLOT(IqxSyntaxService, GetSchemeCount, 19),
    QX_SLOT(IqxSyntaxService, GetSchemeId, 20),
    QX_SLOT(IqxSyntaxService, GetSchemeName, 21),
    QX_SLOT(IqxSyntaxService, GetCurrentScheme, 22),
    QX_SLOT(IqxPlayback, GetCurrentObject, 28),
    QX_SLOT(IqxPlayback, GetPlaying, 51),
    QX_SLOT(IqxPlaybackObject, GetId, 10),
    QX_SLOT(IqxStateQuery, QueryState, 13),
    QX_SLOT(IqxNotificationSwitch, GetActive, 12),
    QX_SLOT(IqxObjectUseNotifier, GetTarget, 4),
    QX_SLOT(IqxNotificationTarget, ObjectUsed, 3),
    QX_SLOT(IqxNotificationTarget, ActionContext, 4),
    QX_SLOT(IqxWindowNotice, NoticeWindow, 13),
    QX_SLOT(IqxScriptObjects, GetScriptObject, 13),
    QX_SLOT(IqxLog, Message, 7),
    QX_SLOT(IqxLog, Warning, 9),
    QX_SLOT(IqxLog, Error, 11),
    QX_SLOT(IqxLog, Action, 13),
    QX_SLOT(IqxLog, CreateAttributes, 30),
    QX_SLOT(IqxLogAttributes, PutPlainText, 20),
    QX_SLOT(IqxMessages, ShowMessage, 25),
    QX_SLOT(IqxProgress, GetIndicator, 17),
    QX_SLOT(IqxProgressIndicator, Start, 23),
    QX_SLOT(IqxProgressIndicator, End, 24),
    QX_SLOT(IqxProgressIndicator, Update, 25),
    QX_SLOT(IqxOptions, GetOption, 11),
    QX_SLOT(IqxOptionReader, GetOption, 23),
    QX_SLOT(IqxOption, GetKind, 10),
    QX_SLOT(IqxOption, GetValue, 23),
    QX_SLOT(IqxOptionTable, GetCell, 32),
    QX_SLOT(IqxOptionTable, GetColumnCount, 34),
    QX_SLOT(IqxOptionTable, GetRowCount, 36),
};

TEST(InterfaceSlots, EveryMemberTheLibraryCallsSitsAtItsSlot) {
  // EXPECT instead of ASSERT lets one run report every misplaced member; a single inserted member
  // often moves several at once.
  for (const auto &c : kSlots) EXPECT_EQ(c.expected, c.slot) << c.member;
}

}  // namespace
