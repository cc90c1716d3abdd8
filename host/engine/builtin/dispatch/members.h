// The DOM members the built-in objects answer, one table for all of them:
// a name (case-sensitive, as a script writes it), one DISPID per name
// whichever object answers it, and how it may be called.
#pragma once
#include <oaidl.h>

#include <optional>

#include "qxcom/wstring.h"

namespace qx::host::engine::builtin {

enum class Member : DISPID {
  kOleValue = DISPID_VALUE,
  kTagName = 1,
  kId,
  kName,
  kClassName,
  kType,
  kSize,
  kMultiple,
  kSelectedIndex,
  kOptions,
  kLength,
  kItem,
  kText,
  kDisabled,
  kSelected,
  kIndex,
  kValue,
  kChecked,
  kReadOnly,
  kMaxLength,
  kFocus,
  kClick,
  kScrollTop,
  kClientLeft,
  kClientTop,
  kClientWidth,
  kClientHeight,
  kGetBoundingClientRect,
  kOwnerDocument,
  kParentElement,
  kInnerText,
  kTextContent,
  kHref,
  kHtmlFor,
  kDefaultView,
  kElementFromPoint,
  kGetElementById,
  kBody,
  kDocumentElement,
  kTitle,
  kDocument,
  kOpera,
  kVersion,
  kInnerWidth,
  kInnerHeight,
  kLeft,
  kTop,
  kRight,
  kBottom,
  kWidth,
  kHeight,
  kX,
  kY,
};

enum class Access { kRead, kReadWrite, kMethod };

struct MemberInfo {
  const OLECHAR *name;
  Member id;
  Access access;
  VARTYPE valueType;   // what a written value is turned into
  UINT argumentCount;  // of a method
  VARTYPE argumentTypes[2];
};

const MemberInfo *MemberNamed(qx::com::WStringView name);
const MemberInfo *MemberWithId(DISPID id);

}  // namespace qx::host::engine::builtin
