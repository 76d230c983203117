// The automatic window settings (default, trigonometric, proportional, fit to scatter plots),
// computed on a set of bounds so both the main window and the window dialog can use them.
#pragma once

#include <cstdint>
#include <vector>

#include "auto_window_choice.h"
#include "real.h"
#include "view_bounds.h"
#include "window_settings.h"

class IDataList;

// One scatter plot's points as the fit sees them: item i of X paired with item i of Y, for the
// smaller of the two counts. Either list may be the row-numbers list.
struct TPointSeries {
    const IDataList* X = nullptr;
    const IDataList* Y = nullptr;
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
    std::vector<TPointSeries> Scatter;  // the scatter plots, for awFitScatter
};

// Applies the setting `tag` (a TAutoWindow) to bounds (and spacing for awDefault and
// awTrigonometric). False when nothing changed (unknown tag, no usable scatter points, or a
// surface without size). Fitting to the scatter plots also changes nothing when the widened
// window would not be finite.
bool ComputeAutoWindow(TViewBounds& bounds, TAutoSpacing& spacing, int tag,
                       const TAutoWindowInput& input);
// The same setting's bounds only, from the spacings of settings; the spacings stay as they are
// (for dialogs, which change nothing before OK).
bool ComputeAutoBounds(TViewBounds& bounds, const TWindowSettings& settings, int tag,
                       const TAutoWindowInput& input);
