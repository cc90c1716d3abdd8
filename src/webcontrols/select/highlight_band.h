// The band of the selection highlight in a picture of a list: the rows and
// columns drawn in the highlight colour, found by their sums of weights.
#pragma once
#include <windows.h>

#include "host_windows.h"

namespace qxOpenAppHook {

// The band's rectangle in the picture's coordinates, right and bottom
// outside it. Every pixel is read once for the rows and every pixel of the
// band once more for the columns; a failed read is a bad-result failure.
RECT FindHighlightBand(IqxPicture *picture);

}  // namespace qxOpenAppHook
