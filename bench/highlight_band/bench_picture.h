// The picture the highlight band benchmark reads, made in a translation unit
// of its own so that the benchmark sees its interface alone.
#pragma once
#include "host_windows.h"
#include "qxcom/com_ptr.h"

namespace qxbench {

inline constexpr LONG kPictureWidth = 1920, kPictureHeight = 1080;
// The band: rows 500 to 517, columns 4 to 1915, in the system's highlight.
inline constexpr LONG kBandTop = 500, kBandBottom = 518, kBandLeft = 4, kBandRight = 1916;

qx::com::ComPtr<IqxPicture> MakeListPicture();

}  // namespace qxbench
