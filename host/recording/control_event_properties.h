// Event properties of the host's own, which its browsers add to the events
// of list boxes and combo boxes and its recorder component reads back: what
// the select held when the event was raised, so that a statement can be
// made of it after the page is gone. The library's components never see
// them.
#pragma once
#include <oaidl.h>

#include <vector>

#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qx::host {

// The texts of the select's options, in order (an array of texts).
inline constexpr GUID kItemTexts = {
    0x00FC3371, 0xCDB6, 0x4AD2, {0xAC, 0xE6, 0x6C, 0x3A, 0x39, 0xF9, 0x8A, 0xD7}};
// The index of the option pressed or chosen (an integer).
inline constexpr GUID kItemIndex = {
    0xA9DE34E8, 0x2BE2, 0x415A, {0x93, 0x5F, 0x57, 0x84, 0xEC, 0x3B, 0x33, 0xE4}};
// A list box's selected options once the press is answered (an array of
// indexes).
inline constexpr GUID kSelectionAfter = {
    0x71E82527, 0xA9AD, 0x49A3, {0x86, 0xCE, 0x8B, 0x63, 0x55, 0x32, 0x87, 0x17}};
// Whether the list box takes several options (a Boolean).
inline constexpr GUID kMultipleSelection = {
    0xAD982197, 0xEF69, 0x44BB, {0x90, 0x5B, 0xED, 0xE8, 0x43, 0x34, 0x80, 0xDF}};
// On a list box press that a Control-press on the same list box followed,
// going on with the selection it made (a Boolean).
inline constexpr GUID kSelectionGoesOn = {
    0xB16B464F, 0xA9B9, 0x4D9E, {0x84, 0xE3, 0x7C, 0x66, 0x88, 0xD1, 0xB4, 0x6A}};

// Arrays of texts and of indexes as the properties hold them; reading a
// value of another kind answers nothing.
qx::com::Variant TextArray(const std::vector<qx::com::WString> &texts);
std::vector<qx::com::WString> TextsOf(const VARIANT &value);
qx::com::Variant IndexArray(const std::vector<LONG> &indexes);
std::vector<LONG> IndexesOf(const VARIANT &value);

}  // namespace qx::host
