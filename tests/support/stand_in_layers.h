// Test support: small picture layers that stand for scatter plots and drawing objects: a
// filled square at a world point in its own colour, and a text with an arrow-less line, each
// placed with the picture's mapping and scaled by DeviceScale as the real ones are.
#pragma once

#include <string>

#include "graph_mapping.h"
#include "kx_draw.h"
#include "picture_layer.h"
#include "scatter_plot_layer.h"

// One square symbol of 2 * 3k pixels around (X, Y), in Color even on monochrome pictures.
class TStandInPlot : public IScatterPlotLayer {
  public:
    TStandInPlot(Real x, Real y, TColor color) : X(x), Y(y), Color(color) {}
    void Draw(TKxDraw& s, const TGraphMapping& m, const TWindowSettings&, bool) override {
        const int32_t k = s.DeviceScale();
        const int32_t x = m.WorldToPixelX(X), y = m.WorldToPixelY(Y);
        s.SetPenColor(Color);
        s.SetBrushStyle(TBrushStyle::Solid);
        s.SetBrushColor(Color);
        s.Rectangle(x - 3 * k, y - 3 * k, x + 3 * k, y + 3 * k);
        ++Draws;
    }

    Real X, Y;
    TColor Color;
    int Draws = 0;
};

// A text at the world point (TextX, TextY) (its top-left corner) and a line between two world
// points, 2k wide, in LineColor; wanted only where drawing objects are.
class TStandInObjects : public IPictureLayer {
  public:
    bool WantedOn(const TPictureTarget& target) const override { return target.DrawingObjects; }
    void Paint(TKxDraw& s, const TGraphMapping& m, const TWindowSettings&,
               const TPictureTarget&) override {
        const int32_t k = s.DeviceScale();
        s.SetBrushStyle(TBrushStyle::Clear);
        s.SetFontColor(kColorBlack);
        s.TextOut(m.WorldToPixelX(TextX), m.WorldToPixelY(TextY), Text);
        s.SetPenColor(LineColor);
        s.SetPenWidth(2 * k);
        s.MoveTo(m.WorldToPixelX(X1), m.WorldToPixelY(Y1));
        s.LineTo(m.WorldToPixelX(X2), m.WorldToPixelY(Y2));
    }

    Real TextX = -8, TextY = 8;
    std::string Text = "WWW";
    Real X1 = 2, Y1 = -6, X2 = 8, Y2 = -6;
    TColor LineColor = kColorGreen;
};
