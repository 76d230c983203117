// Automatic tick spacing: 1, 2 or 5 times a power of ten, chosen so that the ticks of an axis lie
// 40 to 100 pixels apart and the labels written along the x-axis do not run into each other.
#pragma once

#include <cstdint>
#include <functional>

#include "real.h"

inline constexpr int32_t kMinTickGap = 40;   // pixels between neighbouring ticks, at least
inline constexpr int32_t kMaxTickGap = 100;  // and at most, for a spacing of 1, 2 or 5 * 10^n

// The smallest spacing of the form 1, 2 or 5 times a power of ten whose ticks lie at least
// minGap pixels apart on an axis `pixels` long that shows `range` world units. The next such
// spacing is at most 2.5 times as large, so with the default gap the ticks are 40 to 100 pixels
// apart. 0 when there is nothing to choose from (no pixels, a range that is not a positive finite
// number, or a spacing beyond the real type).
Real AutoTickSpacing(Real range, int32_t pixels, int32_t minGap = kMinTickGap);

// The width in pixels of the label of a tick value.
using TLabelWidth = std::function<int32_t(Real value)>;

// AutoTickSpacing for an axis from min to max whose labels stand side by side (the x-axis): the
// spacing grows to the next step while the widest label of a tick in view, with a little room,
// is wider than the distance between labelled ticks (every labelEvery-th one).
Real AutoTickSpacingForLabels(Real min, Real max, int32_t pixels, uint16_t labelEvery,
                              const TLabelWidth& labelWidth);

// The spacings a window gets when the user's automatic tick spacing is on.
struct TTickSpacings {
    Real XScl = 1;
    Real YScl = 1;
};

// Both spacings for a window of width x height pixels; a spacing that cannot be chosen keeps the
// one given. The y labels are stacked, so only the x labels are measured.
TTickSpacings AutoTickSpacings(Real xMin, Real xMax, Real yMin, Real yMax, int32_t width,
                               int32_t height, uint16_t labelEvery, const TLabelWidth& labelWidth,
                               TTickSpacings current);
