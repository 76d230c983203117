// The cached picture's scale for the device pixel ratio.
#include "picture_scale.h"

#include <algorithm>
#include <cmath>

namespace {

// TKxDraw's DeviceScale is the resolution divided by 100; 100 * k gives k.
constexpr int32_t kDpiPerScale = 100;
constexpr double kMaxRatio = 16;  // beyond any screen; keeps the picture's size sane

}  // namespace

TPictureScale PictureScaleFor(int32_t width, int32_t height, double ratio) {
    TPictureScale s;
    s.Width = std::max(width, 0);
    s.Height = std::max(height, 0);
    if (!(ratio > 1) || !std::isfinite(ratio)) return s;
    ratio = std::min(ratio, kMaxRatio);
    s.Width = static_cast<int32_t>(std::lround(s.Width * ratio));
    s.Height = static_cast<int32_t>(std::lround(s.Height * ratio));
    s.DeviceScale = std::max<int32_t>(1, static_cast<int32_t>(std::lround(ratio)));
    s.Dpi = s.DeviceScale * kDpiPerScale;
    s.Ratio = width > 0 ? double(s.Width) / width : ratio;
    return s;
}
