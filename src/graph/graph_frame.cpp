// Grid, axes, ticks and labels of Cartesian and polar pictures.
#include "graph_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "kx_draw.h"
#include "tick_label.h"

namespace {

// Pixel sums near the far values must not overflow: they are formed in 64 bits and held here.
int32_t Px(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, -kFarPixel, kFarPixel));
}

void Line(TKxDraw& surface, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    surface.MoveTo(Px(x1), Px(y1));
    surface.LineTo(Px(x2), Px(y2));
}

// Text centred above a point of the x-axis, one pixel clear of a tick of half-length 5k.
void LabelAbove(TKxDraw& surface, const TFrameContext& f, int64_t px, Real value) {
    const std::string text = FormatTickLabel(value);
    const int64_t w = surface.TextWidth(text);
    const int64_t h = std::abs(surface.TextHeight(text));
    surface.TextOut(Px(px - w / 2), Px(f.Y0 - 5LL * f.K - h - 1), text);
}

void PrepareLabels(TKxDraw& surface, const TFrameContext& f) {
    surface.SetBrushStyle(TBrushStyle::Clear);
    surface.SetFontColor(f.Settings.AxesColor);
}

// Whether tick number n (x / spacing rounded half to even) gets a label.
bool Labelled(const TWindowSettings& s, Real n) {
    return s.LabelTicks && std::fmod(n, static_cast<Real>(s.LabelEvery)) == 0;
}

// Loops over tick positions advance by repeated addition; these bounds only matter when the
// spacing is too small to change the position, which would otherwise never end.
constexpr int kMaxExtraSteps = 8;
constexpr int kMaxPolarSteps = 100000;
constexpr Real kMinSkippedCircles = 1000;

}  // namespace

namespace {

// Ticks more than a pixel apart on an area `pixels` long.
bool Resolved(Real min, Real max, Real spacing, int32_t pixels) {
    return pixels > (max - min) / spacing;
}

// The tick loops advance by adding the spacing; beyond the values' resolution they cannot.
bool Steppable(Real min, Real max, Real spacing) {
    const Real far = std::max(std::abs(min), std::abs(max)) + spacing;
    return far + spacing > far;
}

}  // namespace

TTicksLeftOut TicksLeftOut(const TWindowSettings& s, int32_t width, int32_t height) {
    TTicksLeftOut out;
    if (!s.ShowAxes && !s.ShowGrid) return out;
    if (s.GraphType == kPolarGraph) {
        const bool circles =
            Resolved(s.XMin, s.XMax, s.RadScl, width) || Resolved(s.YMin, s.YMax, s.RadScl, height);
        out.X = !circles || !Steppable(0,
                                       std::max({std::abs(s.XMin), std::abs(s.XMax),
                                                 std::abs(s.YMin), std::abs(s.YMax)}),
                                       s.RadScl);
        return out;
    }
    out.X = !Resolved(s.XMin, s.XMax, s.XScl, width) || !Steppable(s.XMin, s.XMax, s.XScl);
    out.Y = !Resolved(s.YMin, s.YMax, s.YScl, height) || !Steppable(s.YMin, s.YMax, s.YScl);
    return out;
}

TFrameContext::TFrameContext(const TWindowSettings& settings, int32_t width, int32_t height,
                             int32_t scale)
    : Settings(settings),
      Map(settings, width, height),
      W(width),
      H(height),
      K(scale),
      X0(Map.WorldToPixelX(0)),
      Y0(Map.WorldToPixelY(0)),
      FirstX(std::trunc(settings.XMin / settings.XScl) * settings.XScl),
      FirstY(std::trunc(settings.YMin / settings.YScl) * settings.YScl) {}

void DrawCartesianFrame(TKxDraw& surface, const TFrameContext& f, bool grid) {
    const TWindowSettings& s = f.Settings;
    const int64_t k5 = 5LL * f.K;
    if (!grid) PrepareLabels(surface, f);

    if (Resolved(s.XMin, s.XMax, s.XScl, f.W)) {
        int steps = f.W + kMaxExtraSteps;
        for (Real x = f.FirstX - s.XScl; x <= s.XMax + s.XScl && steps-- > 0;) {
            const int32_t px = f.Map.WorldToPixelX(x);
            if (grid) {
                Line(surface, px, 0, px, f.H);
            } else {
                Line(surface, px, f.Y0 - k5, px, f.Y0 + k5);
                const Real n = std::nearbyint(x / s.XScl);
                if (Labelled(s, n)) LabelAbove(surface, f, px, n * s.XScl);
            }
            const Real next = x + s.XScl;
            if (!(next > x)) break;
            x = next;
        }
    }

    if (Resolved(s.YMin, s.YMax, s.YScl, f.H)) {
        const int64_t w0 = surface.TextWidth("0");
        int steps = f.H + kMaxExtraSteps;
        for (Real y = f.FirstY - s.YScl; y <= s.YMax + s.YScl && steps-- > 0;) {
            const int32_t py = f.Map.WorldToPixelY(y);
            if (grid) {
                Line(surface, 0, py, f.W, py);
            } else {
                Line(surface, f.X0 - k5, py, f.X0 + k5, py);
                const Real n = std::nearbyint(y / s.YScl);
                if (Labelled(s, n)) {
                    const std::string text = FormatTickLabel(n * s.YScl);
                    const int64_t h = surface.TextHeight(text);
                    surface.TextOut(Px(f.X0 + k5 + w0), Px(py - std::abs(h / 2)), text);
                }
            }
            const Real next = y + s.YScl;
            if (!(next > y)) break;
            y = next;
        }
    }
}

namespace {

// The first radius of the circle loop. Circles, ticks and labels of radii well inside the
// nearest point of the window cannot be seen; the loop starts just before them.
Real FirstVisibleRadius(const TFrameContext& f, Real r0) {
    const TWindowSettings& s = f.Settings;
    const Real nx = std::clamp<Real>(0, s.XMin, s.XMax);
    const Real ny = std::clamp<Real>(0, s.YMin, s.YMax);
    // Labels reach at most 64k pixels sideways from their tick; pens k pixels.
    const Real margin =
        std::max((s.XMax - s.XMin) * 64 * f.K / f.W, (s.YMax - s.YMin) * 4 * f.K / f.H);
    const Real nearest = std::sqrt(nx * nx + ny * ny) - margin;
    const Real skip = std::floor((nearest - r0) / s.RadScl) - 1;
    // A few hidden circles cost nothing; only long runs of them are jumped over.
    return skip >= kMinSkippedCircles ? r0 + skip * s.RadScl : r0;
}

}  // namespace

void DrawPolarFrame(TKxDraw& surface, const TFrameContext& f, bool grid) {
    const TWindowSettings& s = f.Settings;
    const TGraphMapping& m = f.Map;
    const int64_t k5 = 5LL * f.K;
    const int32_t xe = m.WorldToPixelX(s.XMax);
    if (!grid) Line(surface, f.X0, f.Y0, xe, f.Y0);

    const bool originInside = s.XMax > 0 && s.XMin < 0 && s.YMax > 0 && s.YMin < 0;
    Real r0 =
        originInside
            ? 0
            : std::min({std::abs(s.XMin), std::abs(s.XMax), std::abs(s.YMin), std::abs(s.YMax)});
    Real outer = 0;
    for (Real x : {s.XMin, s.XMax}) {
        for (Real y : {s.YMin, s.YMax}) outer = std::max(outer, std::sqrt(x * x + y * y));
    }
    if (r0 != 0) {
        const Real q = r0 / s.RadScl;
        r0 -= (q - std::trunc(q)) * s.RadScl;
    }

    // Like the ticks of the Cartesian frame, circles are drawn only when they are more than a
    // pixel apart in at least one direction; denser ones would only fill the picture.
    const bool circles =
        Resolved(s.XMin, s.XMax, s.RadScl, f.W) || Resolved(s.YMin, s.YMax, s.RadScl, f.H);
    if (circles) {
        if (grid) surface.SetBrushStyle(TBrushStyle::Clear);
        if (s.LabelTicks) PrepareLabels(surface, f);
        Real r = FirstVisibleRadius(f, r0);
        int steps = kMaxPolarSteps;
        do {
            const Real next = r + s.RadScl;
            if (!(next > r)) break;
            r = next;
            const int32_t pr = m.WorldToPixelX(r);
            if (grid) {
                surface.Ellipse(m.WorldToPixelX(-r), m.WorldToPixelY(-r), pr, m.WorldToPixelY(r));
            } else {
                Line(surface, pr, f.Y0 - k5, pr, f.Y0 + k5);
            }
            if (s.LabelTicks) LabelAbove(surface, f, pr, r);
        } while (r <= outer && --steps > 0);
    }

    if (grid) {
        // Stepping in the unit AngScl is given in keeps whole degrees exact, so 15 degrees
        // gives 24 spokes; a last step that falls short of a full turn only by rounding would
        // repeat the first spoke and is left out.
        const Real turn = s.GridInDegrees ? 360 : 2 * kPi;
        const Real toRadians = s.GridInDegrees ? kPi / 180 : 1;
        const Real a = s.AngScl;
        int steps = kMaxPolarSteps;
        for (Real theta = 0; theta < turn - a * 1e-9L && steps-- > 0;) {
            const Real phi = theta * toRadians;
            Line(surface, f.X0, f.Y0, m.WorldToPixelX(outer * std::cos(phi)),
                 m.WorldToPixelY(outer * std::sin(phi)));
            const Real next = theta + a;
            if (!(next > theta)) break;
            theta = next;
        }
    }
}
