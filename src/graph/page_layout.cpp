// Fitting the view's proportions into the printable area, in 64-bit integers.
#include "page_layout.h"

namespace {

// round(a * b / c) for non-negative a, b and positive c.
int32_t ScaleRounded(int64_t a, int64_t b, int64_t c) {
    return static_cast<int32_t>((a * b + c / 2) / c);
}

}  // namespace

TPixelRect FitPictureToPage(int32_t viewWidth, int32_t viewHeight, int32_t pageWidth,
                            int32_t pageHeight) {
    if (viewWidth <= 0 || viewHeight <= 0 || pageWidth <= 0 || pageHeight <= 0) return {};
    TPixelRect r;
    // The side whose ratio to the view's is smaller limits the picture.
    if (int64_t(pageWidth) * viewHeight <= int64_t(pageHeight) * viewWidth) {
        r.Width = pageWidth;
        r.Height = ScaleRounded(pageWidth, viewHeight, viewWidth);
    } else {
        r.Height = pageHeight;
        r.Width = ScaleRounded(pageHeight, viewWidth, viewHeight);
    }
    if (r.Width > pageWidth) r.Width = pageWidth;
    if (r.Height > pageHeight) r.Height = pageHeight;
    if (r.Width < 1) r.Width = 1;
    if (r.Height < 1) r.Height = 1;
    r.Left = (pageWidth - r.Width) / 2;
    r.Top = (pageHeight - r.Height) / 2;
    return r;
}
