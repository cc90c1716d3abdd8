// The rectangle helpers: a rectangle holds the points with left <= x < right
// and top <= y < bottom.
#include <windows.h>

#include <algorithm>

// A null pointer gives FALSE. The edges are stored as given, so reversed ones are kept, and
// IsRectEmpty later counts them as empty.
extern "C" BOOL SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom) {
  if (!lprc) return FALSE;
  *lprc = {xLeft, yTop, xRight, yBottom};
  return TRUE;
}

extern "C" BOOL SetRectEmpty(LPRECT lprc) { return SetRect(lprc, 0, 0, 0, 0); }

extern "C" BOOL OffsetRect(LPRECT lprc, int dx, int dy) {
  if (!lprc) return FALSE;
  lprc->left += dx;
  lprc->right += dx;
  lprc->top += dy;
  lprc->bottom += dy;
  return TRUE;
}

// Null counts as empty, and so does a rectangle with reversed edges, such as left 10 and right 5.
extern "C" BOOL IsRectEmpty(const RECT *lprc) {
  return !lprc || lprc->right <= lprc->left || lprc->bottom <= lprc->top;
}

extern "C" BOOL PtInRect(const RECT *lprc, POINT pt) {
  return lprc && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

// Edges are compared, not areas: two empty rectangles at different places are unequal, and null
// equals nothing, not even null.
extern "C" BOOL EqualRect(const RECT *lprc1, const RECT *lprc2) {
  return lprc1 && lprc2 && lprc1->left == lprc2->left && lprc1->top == lprc2->top &&
         lprc1->right == lprc2->right && lprc1->bottom == lprc2->bottom;
}

extern "C" BOOL IntersectRect(LPRECT lprcDst, const RECT *lprcSrc1, const RECT *lprcSrc2) {
  if (!lprcDst || !lprcSrc1 || !lprcSrc2) return FALSE;
  // The overlap is built in a local first, so lprcDst may be one of the sources. Spans 0..10 and
  // 5..20 give 5..10; 0..10 and 10..20 give 10..10, so rectangles that merely touch do not
  // intersect.
  const RECT both{std::max(lprcSrc1->left, lprcSrc2->left), std::max(lprcSrc1->top, lprcSrc2->top),
                  std::min(lprcSrc1->right, lprcSrc2->right), std::min(lprcSrc1->bottom, lprcSrc2->bottom)};
  if (IsRectEmpty(lprcSrc1) || IsRectEmpty(lprcSrc2) || IsRectEmpty(&both)) {
    SetRectEmpty(lprcDst);
    return FALSE;
  }
  *lprcDst = both;
  return TRUE;
}
