/*
 * Draws the results of an analysis over a graph, turning world coordinates into pixels through the
 * mapping. Paint first asks StillValid, if set, whether the results still suit the window settings
 * and clears them if not, so painting can change the object. The filled area comes first, then the
 * dotted bounds, the circled points and the cursor, so later marks lie on top. Pen colour and
 * brush style are put back at the end.
 */
#include "analysis_marks.h"

#include <QPoint>

#include "kx_draw.h"

void TAnalysisMarks::ClearResult() {
    Points.clear();
    Bounds.clear();
    Area.clear();
}

void TAnalysisMarks::Paint(TKxDraw& surface, const TGraphMapping& mapping,
                           const TWindowSettings& settings, const TPictureTarget&) {
    if (HasResult() && StillValid && !StillValid(settings)) ClearResult();
    const int32_t scale = surface.DeviceScale();
    const TColor pen = surface.PenColor();
    const TBrushStyle brush = surface.BrushStyle();
    // The outline starts and ends on the pixel row of y = 0, which closes the area against the
    // axis; two points give a polygon of four corners.
    if (Area.size() >= 2) {
        std::vector<QPoint> polygon;
        polygon.reserve(Area.size() + 2);
        const int32_t axis = mapping.WorldToPixelY(0);
        polygon.emplace_back(mapping.WorldToPixelX(Area.front().X), axis);
        for (const TMarkPoint& p : Area)
            polygon.emplace_back(mapping.WorldToPixelX(p.X), mapping.WorldToPixelY(p.Y));
        polygon.emplace_back(mapping.WorldToPixelX(Area.back().X), axis);
        surface.FillTranslucentPolygon(polygon, AreaColor, kAreaAlpha);
    }
    surface.SetPenStyle(TPenStyle::Dotted);
    surface.SetPenColor(settings.AxesColor);
    for (Real x : Bounds) {
        const int32_t px = mapping.WorldToPixelX(x);
        surface.MoveTo(px, 0);
        surface.LineTo(px, mapping.H);
    }
    surface.SetPenStyle(TPenStyle::Solid);
    surface.SetBrushStyle(TBrushStyle::Clear);
    const int32_t r = 4 * scale;
    for (const TMarkPoint& p : Points) {
        const int32_t x = mapping.WorldToPixelX(p.X), y = mapping.WorldToPixelY(p.Y);
        surface.SetPenColor(p.Color);
        surface.SetPenWidth(2 * scale);
        surface.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
    }
    // ClearResult leaves the cursor alone, so it is drawn even without results. At scale 1 the box
    // reaches 4 pixels from the centre and the cross 8.
    if (Cursor) {
        const int32_t x = mapping.WorldToPixelX(Cursor->X), y = mapping.WorldToPixelY(Cursor->Y);
        surface.SetPenColor(Cursor->Color);
        surface.SetPenWidth(scale);
        surface.Rectangle(x - r, y - r, x + r + 1, y + r + 1);
        surface.MoveTo(x - 2 * r, y);
        surface.LineTo(x + 2 * r + 1, y);
        surface.MoveTo(x, y - 2 * r);
        surface.LineTo(x, y + 2 * r + 1);
    }
    surface.SetPenWidth(scale);
    surface.SetPenColor(pen);
    surface.SetBrushStyle(brush);
}
