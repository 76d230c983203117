// The automatic window settings (default, trigonometric, proportional, fit to scatter plots),
// computed on a set of bounds so both the main window and the window dialog can use them.
#pragma once

#include <cstdint>
#include <vector>

#include "real.h"
#include "view_bounds.h"

// Tags as the menu items carry them.
enum TAutoWindow : int { awDefault = 0, awTrigonometric = 1, awProportional = 2, awFitScatter = 5 };

class IDataList;

// One scatter plot's points as the fit sees them: item i of X paired with item i of Y, for the
// smaller of the two counts. Either list may be the row-numbers list.
struct TPointSeries {
    const IDataList* X = nullptr;
    const IDataList* Y = nullptr;
};

// The tick spacings and label setting that tags 0 and 1 also change.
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

// Applies the setting of `tag` to bounds (and spacing for tags 0 and 1). Returns false when
// nothing changed (unknown tag, no usable scatter points, or a surface without size). Fitting
// to the scatter plots also changes nothing when the widened window would not be finite.
bool ComputeAutoWindow(TViewBounds& bounds, TAutoSpacing& spacing, int tag,
                       const TAutoWindowInput& input);
