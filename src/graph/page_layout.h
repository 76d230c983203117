// Where a printed graph goes on the page: the graph view's proportions kept, as large as the
// printable area allows, centred; and which orientation suits a view.
#pragma once

#include <cstdint>

// A rectangle of device pixels.
struct TPixelRect {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TPixelRect&) const = default;
};

// The picture of a viewWidth x viewHeight view on a printable area of pageWidth x pageHeight
// pixels (origin at its top-left corner): one side fills the area, the other follows the
// view's proportions (rounded to the nearest pixel), and the picture sits in the middle.
// Empty when the view or the area has no width or height.
TPixelRect FitPictureToPage(int32_t viewWidth, int32_t viewHeight, int32_t pageWidth,
                            int32_t pageHeight);

// A view wider than tall is printed in landscape.
inline bool PrefersLandscape(int32_t viewWidth, int32_t viewHeight) {
    return viewWidth > viewHeight;
}
