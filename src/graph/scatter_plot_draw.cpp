// Drawing a scatter plot: connecting lines first, then one symbol per occupied pixel, sized by
// how many points share it.
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "data_list.h"
#include "kx_draw.h"
#include "point_groups.h"
#include "scatter_plot.h"

namespace {

void DrawSymbol(TKxDraw& surface, uint8_t shape, const TPointGroup& g, int32_t k) {
    const int32_t s = g.Count < 3 ? k * 2 * g.Count : k * 6;
    const int32_t e = s + 1;
    const int32_t x = g.X, y = g.Y;
    switch (shape) {
        case ssSquare:
            surface.Rectangle(x - e, y - e, x + e, y + e);
            break;
        case ssCircle:
            surface.Ellipse(x - e, y - e, x + e, y + e);
            break;
        case ssDiamond:
            surface.Polygon(
                {QPoint(x - e, y), QPoint(x, y - e), QPoint(x + e, y), QPoint(x, y + e)});
            break;
        case ssTriangle: {
            const int32_t a = (e + 1) / 2 + 1;
            // nearbyint rounds halves to even in the default rounding mode.
            const auto h = static_cast<int32_t>(std::nearbyint(e * std::sqrt(3.0) / 2));
            surface.Polygon({QPoint(x, y - e), QPoint(x - a, y + h), QPoint(x + a, y + h)});
            break;
        }
        default:
            break;  // files cannot hold other shapes; nothing to draw
    }
}

// Item i of a list; stored lists are read without a virtual call, since plots can hold millions
// of points.
class TItems {
  public:
    explicit TItems(const IDataList& list)
        : list_(list), stored_(dynamic_cast<const TDataList*>(&list)) {}
    Real operator[](int32_t i) const {
        return stored_ ? stored_->Items()[static_cast<size_t>(i)] : list_.GetItem(i);
    }

  private:
    const IDataList& list_;
    const TDataList* stored_;
};

}  // namespace

bool TScatterPlot::Draw(TKxDraw& surface, const TGraphMapping& area) const {
    // A local copy: the compiler then knows that drawing the lines cannot change it.
    const TGraphMapping map = area;
    if (!Visible || !XList || !YList) return true;
    const int32_t n = std::min(XList->Count(), YList->Count());
    const int32_t k = surface.DeviceScale();
    surface.SetPenStyle(TPenStyle::Solid);
    surface.SetPenColor(LineColor);
    surface.SetPenWidth(k);

    // Out of memory while grouping: the rest of the plot is skipped; lines drawn so far stay.
    try {
        TPointGroups groups(map.W, map.H, n);
        const TItems xs(*XList), ys(*YList);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t py = map.WorldToPixelY(ys[i]);
            const int32_t px = map.WorldToPixelX(xs[i]);
            if (ConnectPoints) {
                // Points outside the area are joined too, so lines run toward them.
                if (i > 0) {
                    surface.LineTo(px, py);
                } else {
                    surface.MoveTo(px, py);
                }
            }
            if (px >= 0 && px < map.W && py >= 0 && py < map.H) groups.Add(px, py);
        }
        surface.SetBrushStyle(TBrushStyle::Solid);
        surface.SetBrushColor(FillColor);
        for (const TPointGroup& g : groups.Groups()) DrawSymbol(surface, Shape, g, k);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}
