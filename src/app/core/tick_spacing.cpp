// Automatic tick spacing.
#include "tick_spacing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Real kSteps[] = {1, 2, 5};
constexpr int32_t kLabelRoom = 8;  // pixels kept free between neighbouring labels
constexpr int kMaxWidenings = 12;  // 1, 2, 5 steps: four powers of ten

// The step after `spacing` in the 1, 2, 5 series (spacing is one of them).
Real NextStep(Real spacing) {
    const Real power = std::pow(Real(10), std::floor(std::log10(spacing)));
    const Real mantissa = std::nearbyint(spacing / power);
    return mantissa < 2 ? 2 * power : mantissa < 5 ? 5 * power : 10 * power;
}

}  // namespace

Real AutoTickSpacing(Real range, int32_t pixels, int32_t minGap) {
    if (pixels <= 0 || minGap <= 0 || !(range > 0) || !std::isfinite(range)) return 0;
    // Divided first: range * minGap alone may overflow.
    const Real least = range / pixels * minGap;
    if (!(least > 0) || !std::isfinite(least)) return 0;
    const Real exponent = std::floor(std::log10(least));
    const Real power = std::pow(Real(10), exponent);
    for (Real step : kSteps) {
        const Real spacing = step * power;
        // A relative margin: the logarithm may put an exact 2 or 5 just below its step.
        if (spacing >= least * (1 - 1e-12L)) return std::isfinite(spacing) ? spacing : 0;
    }
    const Real spacing = 10 * power;
    return std::isfinite(spacing) ? spacing : 0;
}

Real AutoTickSpacingForLabels(Real min, Real max, int32_t pixels, uint16_t labelEvery,
                              const TLabelWidth& labelWidth) {
    Real spacing = AutoTickSpacing(max - min, pixels);
    if (spacing == 0 || !labelWidth) return spacing;
    const int32_t every = std::max<int32_t>(1, labelEvery);
    for (int widened = 0; widened < kMaxWidenings; ++widened) {
        const Real gap = spacing / (max - min) * pixels * every;  // pixels between labels
        int32_t widest = 0;
        const Real first = std::ceil(min / spacing), last = std::floor(max / spacing);
        // Few ticks are in view (at most pixels / 40 + 1); the guard is for rounding only.
        int budget = pixels / kMinTickGap + 4;
        for (Real n = first; n <= last && budget-- > 0; ++n)
            widest = std::max(widest, labelWidth(n * spacing));
        if (widest + kLabelRoom <= gap) return spacing;
        const Real next = NextStep(spacing);
        if (!std::isfinite(next)) return spacing;
        spacing = next;
    }
    return spacing;
}

TTickSpacings AutoTickSpacings(Real xMin, Real xMax, Real yMin, Real yMax, int32_t width,
                               int32_t height, uint16_t labelEvery, const TLabelWidth& labelWidth,
                               TTickSpacings current) {
    const Real x = AutoTickSpacingForLabels(xMin, xMax, width, labelEvery, labelWidth);
    const Real y = AutoTickSpacing(yMax - yMin, height);
    if (x > 0) current.XScl = x;
    if (y > 0) current.YScl = y;
    return current;
}
