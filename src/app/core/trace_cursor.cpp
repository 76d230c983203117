/*
 * Finds points on the drawn curves, steps along them and writes them as text. A curve is a line
 * index with an item number counted from 1, and a position on it is one parameter: x on Cartesian
 * graphs, t on the others. StartParam, StepParam and ParamAtPixel choose a parameter, TracePointAt
 * turns it into a point or an error, and TraceText prints that. Nothing is kept between calls, so
 * the caller holds the current curve and parameter.
 */
#include "trace_cursor.h"

#include <cmath>

#include "curve_values.h"
#include "format_number.h"
#include "real_function.h"

std::vector<TTraceCurve> TraceCurves(const TGraphListModel& lines, TGraphType type) {
    std::vector<TTraceCurve> curves;
    for (int i = 0; i < lines.Count(); ++i) {
        const TGraphInfo* g = lines.Graph(i);
        if (!g || !g->IsDrawable(type)) continue;
        const int32_t n = g->CurveCount();
        for (int32_t k = 1; k <= n; ++k) curves.push_back(TTraceCurve{i, k});
    }
    return curves;
}

// Needs graph.Expr, and for parametric graphs graph.YExpr as well.
TTracePoint TracePointAt(const TGraphInfo& graph, TGraphType type, int32_t item, Real param,
                         bool anglesInDegrees) {
    TTracePoint p;
    p.Param = param;
    if (type == kCartesianGraph) {
        const TSample s = EvaluateItemAt(*graph.Expr, VariableX(), item, param);
        p.Defined = s.Defined;
        p.X = param;
        p.Y = s.Y;
        if (!s.Defined) p.Error = ErrorMessage(s.Code);
        return p;
    }
    const TSample a = EvaluateItemAt(*graph.Expr, VariableT(), item, param);
    // Starting b as a copy of a lets polar graphs, which have no second expression to evaluate,
    // pass through the same test below.
    TSample b = a;
    if (a.Defined && type == kParametricGraph)
        b = EvaluateItemAt(*graph.YExpr, VariableT(), item, param);
    p.Defined = a.Defined && b.Defined;
    if (!p.Defined) {
        p.Error = ErrorMessage(a.Defined ? b.Code : a.Code);
        return p;
    }
    if (type == kParametricGraph) {
        p.X = a.Y;
        p.Y = b.Y;
    } else {
        const Real angle = anglesInDegrees ? param * kPi / 180 : param;
        // On polar graphs a.Y is the radius: 2 at 90 degrees gives the point (0, 2).
        p.X = a.Y * std::cos(angle);
        p.Y = a.Y * std::sin(angle);
    }
    return p;
}

namespace {

constexpr int kMaxTraceSamples = 20000;

void TRange(TGraphType type, const TWindowSettings& s, Real& lo, Real& hi, Real& step) {
    lo = type == kPolarGraph ? s.ThetaMin : s.TMin;
    hi = type == kPolarGraph ? s.ThetaMax : s.TMax;
    step = std::fabs(type == kPolarGraph ? s.ThetaStep : s.TStep);
    // A step of zero, or one too fine for the cap, is replaced by an even split: from 0 to 10 with
    // step 0.0001 would take 100000 samples, so the step becomes 0.0005.
    if (!(step > 0) || (hi - lo) / step > kMaxTraceSamples) step = (hi - lo) / kMaxTraceSamples;
}

}  // namespace

Real NiceXAtPixel(const TGraphMapping& mapping, Real px) {
    const Real lo = mapping.PixelToWorldX(px - 0.5L), hi = mapping.PixelToWorldX(px + 0.5L);
    const Real middle = mapping.PixelToWorldX(px);
    // The logarithm below needs a positive column width.
    if (!(hi > lo)) return middle;
    // Tries ever finer powers of ten, starting above the column's width, and takes the first
    // rounded value inside the column. For 0.12 to 0.16 the middle is 0.14: tenths give 0.1, which
    // is outside, then hundredths give 0.14.
    for (int k = static_cast<int>(std::floor(std::log10(hi - lo))) + 1, n = 0; n < 6; --k, ++n) {
        const Real unit = std::pow(10.0L, k);
        const Real x = std::round(middle / unit) * unit;
        // The right edge is left out, so a value on a border belongs to one column only.
        if (x >= lo && x < hi) return x;
    }
    return middle;
}

Real ParamAtPixel(const TGraphInfo& graph, TGraphType type, int32_t item,
                  const TWindowSettings& settings, const TGraphMapping& mapping, int px, int py) {
    if (type == kCartesianGraph) return NiceXAtPixel(mapping, px);
    Real lo, hi, step;
    TRange(type, settings, lo, hi, step);
    Real best = lo;
    // Negative means no defined point has been met yet; if none is, the result stays at lo.
    double bestDistance = -1;
    // The count is cut to whole steps: 0 to 1 by 0.3 tests 0, 0.3, 0.6 and 0.9. An empty range
    // tests lo alone.
    const int n = step > 0 ? static_cast<int>((hi - lo) / step) : 0;
    for (int k = 0; k <= n; ++k) {
        const Real t = lo + step * k;
        const TTracePoint p = TracePointAt(graph, type, item, t, settings.AnglesInDegrees);
        if (!p.Defined) continue;
        const double dx = static_cast<double>(mapping.WorldToPixelX(p.X)) - px;
        const double dy = static_cast<double>(mapping.WorldToPixelY(p.Y)) - py;
        const double d = dx * dx + dy * dy;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

Real StartParam(TGraphType type, const TWindowSettings& settings) {
    return type == kCartesianGraph ? (settings.XMin + settings.XMax) / 2
           : type == kPolarGraph   ? settings.ThetaMin
                                   : settings.TMin;
}

Real StepParam(TGraphType type, const TWindowSettings& settings, const TGraphMapping& mapping,
               Real param, int direction) {
    if (type == kCartesianGraph) {
        // The next column's x, also from a point between two columns.
        const Real width = (mapping.XMax - mapping.XMin) / (mapping.W > 0 ? mapping.W : 1);
        // Rounding to a whole column comes first: from column 7.3 a step right goes to 8 and a
        // step left to 6.
        const Real column = std::round((param - mapping.XMin) / width);
        return NiceXAtPixel(mapping, column + direction);
    }
    Real lo, hi, step;
    TRange(type, settings, lo, hi, step);
    // The result is not held within the range here.
    return param + direction * step;
}

std::string TraceText(const TTracePoint& point, TGraphType type) {
    const std::string param = FormatNumber(point.Param);
    std::string text = type == kCartesianGraph ? "x=" + param : "t=" + param;
    if (!point.Defined) return text + " " + point.Error;
    // On Cartesian graphs the parameter already is x, so it is not written twice.
    if (type != kCartesianGraph) text += " x=" + FormatNumber(point.X);
    return text + " y=" + FormatNumber(point.Y);
}
