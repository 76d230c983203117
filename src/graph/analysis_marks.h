// TAnalysisMarks: the picture layer of the trace cursor and of Calculate results: marked points,
// the bounds being chosen, and the shaded area of an integral in the graph's colour.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "graph_color.h"
#include "picture_layer.h"
#include "real.h"

struct TMarkPoint {
    Real X = 0, Y = 0;
    TColor Color = kColorBlack;
};

class TAnalysisMarks : public IPictureLayer {
  public:
    // The trace cursor: a cross-hair square.
    std::optional<TMarkPoint> Cursor;
    // Results: a ring around each point.
    std::vector<TMarkPoint> Points;
    // Bounds chosen so far: dotted vertical lines.
    std::vector<Real> Bounds;
    // The integral's area: the curve's points from left to right, shaded down to y = 0.
    std::vector<TMarkPoint> Area;
    TColor AreaColor = kColorBlack;

    // Asked before painting: false drops the results (the graphs or the window changed since).
    std::function<bool(const TWindowSettings&)> StillValid;

    bool HasResult() const { return !Points.empty() || !Bounds.empty() || !Area.empty(); }
    void ClearResult();

    void Paint(TKxDraw& surface, const TGraphMapping& mapping, const TWindowSettings& settings,
               const TPictureTarget& target) override;
};

// Opacity of the integral's shading, of 255.
constexpr int kAreaAlpha = 80;
