// The automatic window settings (default, trigonometric, proportional, fit to scatter plots),
// computed on a set of bounds so both the main window and the window dialog can use them.
#pragma once

#include <cstdint>
#include <vector>

#include "auto_window_choice.h"
#include "real.h"
#include "view_bounds.h"
#include "window_settings.h"

// One scatter plot's points as the fit sees them: x[i] paired with y[i].
struct TPointSeries {
    std::vector<Real> X;
    std::vector<Real> Y;
};

// The tick spacings and label setting that awDefault and awTrigonometric also change.
struct TAutoSpacing {
    Real XScl = 1;
    Real YScl = 1;
    bool LabelTicks = true;
    uint16_t LabelEvery = 1;
};

struct TAutoWindowInput {
    int Width = 0;  // surface size, for the proportional window
    int Height = 0;
    bool Degrees = false;
    const std::vector<TPointSeries>* Scatter = nullptr;
};

// Applies the setting `tag` (a TAutoWindow) to bounds (and spacing for awDefault and
// awTrigonometric). False when nothing changed (unknown tag, no usable scatter points, or a
// surface without size).
bool ComputeAutoWindow(TViewBounds& bounds, TAutoSpacing& spacing, int tag,
                       const TAutoWindowInput& input);
// The same setting's bounds only, from the spacings of settings; the spacings stay as they are
// (for dialogs, which change nothing before OK).
bool ComputeAutoBounds(TViewBounds& bounds, const TWindowSettings& settings, int tag,
                       const TAutoWindowInput& input);
