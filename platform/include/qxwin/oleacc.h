// Active Accessibility (oleacc): the accessible objects of windows and their
// children, as the SDK declares them. IAccessible itself is generated from
// our IDL.
#pragma once
#include "qxaccessible.h"
#include "qxwin/base.h"
#include "qxwin/oleauto.h"
#include "qxwin/user.h"

// Object identifiers of WM_GETOBJECT and AccessibleObjectFromWindow.
#define OBJID_WINDOW ((LONG)0x00000000)
// These identifiers are negative once cast to LONG: 0xFFFFFFFC reads as -4. Passing one as the
// DWORD dwId of AccessibleObjectFromWindow keeps the same 32 bits, so compare both sides in one
// type.
#define OBJID_SYSMENU ((LONG)0xFFFFFFFF)
#define OBJID_TITLEBAR ((LONG)0xFFFFFFFE)
#define OBJID_MENU ((LONG)0xFFFFFFFD)
#define OBJID_CLIENT ((LONG)0xFFFFFFFC)
#define OBJID_VSCROLL ((LONG)0xFFFFFFFB)
#define OBJID_HSCROLL ((LONG)0xFFFFFFFA)
#define OBJID_SIZEGRIP ((LONG)0xFFFFFFF9)

// Stands in a VT_I4 variant for the object itself; its simple children are numbered from 1.
#define CHILDID_SELF 0

#define ROLE_SYSTEM_TITLEBAR 0x1
#define ROLE_SYSTEM_MENUBAR 0x2
#define ROLE_SYSTEM_SCROLLBAR 0x3
#define ROLE_SYSTEM_GRIP 0x4
#define ROLE_SYSTEM_WINDOW 0x9
#define ROLE_SYSTEM_CLIENT 0xA
#define ROLE_SYSTEM_PANE 0x10
#define ROLE_SYSTEM_LIST 0x21
#define ROLE_SYSTEM_LISTITEM 0x22

// States are bits that combine, unlike the roles above: a selected, focused item has 0x2 | 0x4 =
// 0x6. NORMAL is zero, so test it with ==, as & can't find it.
#define STATE_SYSTEM_NORMAL 0x00000000
#define STATE_SYSTEM_UNAVAILABLE 0x00000001
#define STATE_SYSTEM_SELECTED 0x00000002
#define STATE_SYSTEM_FOCUSED 0x00000004
#define STATE_SYSTEM_INVISIBLE 0x00008000
#define STATE_SYSTEM_OFFSCREEN 0x00010000
#define STATE_SYSTEM_FOCUSABLE 0x00100000

extern "C" {
LRESULT LresultFromObject(REFIID riid, WPARAM wParam, LPUNKNOWN punk);
HRESULT ObjectFromLresult(LRESULT lResult, REFIID riid, WPARAM wParam, void **ppvObject);
HRESULT AccessibleObjectFromWindow(HWND hwnd, DWORD dwId, REFIID riid, void **ppvObject);
HRESULT CreateStdAccessibleObject(HWND hwnd, LONG idObject, REFIID riid, void **ppvObject);
// The caller supplies room for cChildren variants, and iChildStart counts from 0. Read only the
// first *pcObtained entries, and clear them afterwards, since an entry may hold an IDispatch
// reference.
HRESULT AccessibleChildren(IAccessible *paccContainer, LONG iChildStart, LONG cChildren,
                           VARIANT *rgvarChildren, LONG *pcObtained);
}
