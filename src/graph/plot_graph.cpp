// Sampling and drawing of Cartesian, parametric and polar curves.
#include "plot_graph.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "compiled_expression.h"
#include "errors.h"
#include "graph_info.h"
#include "graph_mapping.h"
#include "kx_draw.h"
#include "variables.h"

namespace {

using Results = std::vector<EvalResult>;

// One sample of all of an expression's values, through its compiled form (the same values).
// A fault (overflow, invalid operation) must not end the picture: the values are taken one by
// one again, and the faulting ones are undefined.
void Sample(TCompiledExpression& compiled, Results& out) {
    try {
        compiled.EvaluateAll(out.data());
        return;
    } catch (const EArithmeticFault&) {
    }
    TExpression& expr = compiled.Tree();
    for (size_t i = 0; i < out.size(); ++i) {
        try {
            expr.Evaluate(static_cast<int32_t>(i + 1), out[i]);
        } catch (const EArithmeticFault& fault) {
            out[i].Code = FaultCode(fault);
            out[i].Position = expr.Position;
        }
    }
}

struct Plotter {
    Plotter(const TWindowSettings& settings, TKxDraw& draw, int32_t W, int32_t H, TColor pen)
        : s(settings), surface(draw), map(settings, W, H), color(pen), dots(settings.DotGraphs) {}

    const TWindowSettings& s;
    TKxDraw& surface;
    TGraphMapping map;
    TColor color;
    bool dots;
    bool gap = true;  // the segment before the current one started at an undefined point

    // Row of each curve's previous sample when it was mapped unclamped: the next segment of
    // that curve starts from the same value, which need not be mapped a second time.
    std::vector<int32_t> lastRow;
    std::vector<uint8_t> rowKnown;
    // Whether each curve's previous sample lies in range: it starts the next segment.
    std::vector<uint8_t> sampleIn;

    // Samples p -> q drawn for column c: q lands in column c - 1.
    void CartesianSegment(size_t i, const EvalResult& p, const EvalResult& q, int32_t c,
                          bool several) {
        const bool known = rowKnown[i];
        rowKnown[i] = false;
        // An undefined value, like a NaN, lies in no range; a value in range is its own clamp,
        // so only values outside are clamped (the same values, fewer long double compares).
        const bool pIn = sampleIn[i], qIn = InRange(q);
        sampleIn[i] = qIn;
        bool needMove = several || (gap && !dots);
        gap = p.Code != ecNone;
        if (q.Code != ecNone) return;
        if (p.Code != ecNone && !dots) return;
        if (!pIn && !qIn) return;
        if (!pIn || !qIn) needMove = true;
        const int32_t row = map.WorldToPixelY(qIn ? q.Value : Clamp(q.Value));
        if (dots) {
            surface.SetPixel(c - 1, row, color);
        } else {
            if (needMove) {
                const int32_t from = pIn ? (known ? lastRow[i] : map.WorldToPixelY(p.Value))
                                         : map.WorldToPixelY(Clamp(p.Value));
                surface.MoveTo(c - 2, from);
            }
            surface.LineTo(c - 1, row);
        }
        lastRow[i] = row;
        rowKnown[i] = qIn;
    }

    bool InRange(const EvalResult& r) const {
        return r.Code == ecNone && r.Value >= s.YMin && r.Value <= s.YMax;
    }
    Real Clamp(Real v) const { return std::clamp(v, s.YMin, s.YMax); }

    // From point P to point Q of a parametric or polar curve; Err: either coordinate undefined.
    void PointSegment(Real px, Real py, bool pErr, Real qx, Real qy, bool qErr, bool several) {
        const bool needMove = several || (gap && !dots);
        gap = pErr;
        if (pErr && !dots) return;
        if (qErr) return;
        const QPoint from =
            needMove ? QPoint(map.WorldToPixelX(px), map.WorldToPixelY(py)) : surface.PenPos();
        const QPoint to(map.WorldToPixelX(qx), map.WorldToPixelY(qy));
        if (to == from || dots) {
            // A line of no length would colour nothing.
            surface.SetPixel(to.x(), to.y(), color);
            if (needMove) surface.MoveTo(to.x(), to.y());
            return;
        }
        if (needMove) surface.MoveTo(from.x(), from.y());
        surface.LineTo(to.x(), to.y());
    }
};

void PlotCartesian(Plotter& pl, TExpression& expr, int32_t W) {
    const size_t m = static_cast<size_t>(std::max(0, expr.Count()));
    Results prev(m), cur(m);
    TCompiledExpression compiled(expr);
    SetXValue(pl.map.PixelToWorldX(0));
    Sample(compiled, cur);
    const bool several = m != 1;
    pl.lastRow.assign(m, 0);
    pl.rowKnown.assign(m, 0);
    pl.sampleIn.resize(m);
    for (size_t i = 0; i < m; ++i) pl.sampleIn[i] = pl.InRange(cur[i]);
    for (int32_t c = 1; c <= W; ++c) {
        std::swap(prev, cur);
        SetXValue(pl.map.PixelToWorldX(c));
        Sample(compiled, cur);
        for (size_t i = 0; i < m; ++i) pl.CartesianSegment(i, prev[i], cur[i], c, several);
    }
}

void PlotParametric(Plotter& pl, TGraphInfo& graph) {
    const TWindowSettings& s = pl.s;
    if (!(s.TStep > 0)) return;  // a loop that adds a negative step would never reach TMax
    TCompiledExpression xe(*graph.Expr), ye(*graph.YExpr);
    Results px(static_cast<size_t>(std::max(0, graph.Expr->Count()))), cx(px.size());
    Results py(static_cast<size_t>(std::max(0, graph.YExpr->Count()))), cy(py.size());
    const size_t m = static_cast<size_t>(std::max(0, graph.CurveCount()));
    const bool several = m != 1;
    Real t = s.TMin;
    SetTValue(t);
    Sample(xe, cx);
    Sample(ye, cy);
    while (t < s.TMax) {
        std::swap(px, cx);
        std::swap(py, cy);
        const Real next = t + s.TStep;
        if (!(next > t)) break;  // the step is lost in the size of t: no further point exists
        t = next;
        SetTValue(t);
        Sample(xe, cx);
        Sample(ye, cy);
        for (size_t i = 0; i < m; ++i) {
            pl.PointSegment(px[i].Value, py[i].Value, px[i].Code != ecNone || py[i].Code != ecNone,
                            cx[i].Value, cy[i].Value, cx[i].Code != ecNone || cy[i].Code != ecNone,
                            several);
        }
    }
}

void PlotPolar(Plotter& pl, TExpression& tree) {
    const TWindowSettings& s = pl.s;
    if (!(s.ThetaStep > 0)) return;
    const size_t m = static_cast<size_t>(std::max(0, tree.Count()));
    TCompiledExpression expr(tree);
    Results prev(m), cur(m);
    const bool several = m != 1;
    const Real toRadians = s.AnglesInDegrees ? kPi / 180 : 1;
    Real t = s.ThetaMin;
    SetTValue(t);
    Sample(expr, cur);
    while (t <= s.ThetaMax) {
        const Real t0 = t;
        const Real next = t + s.ThetaStep;
        if (!(next > t)) break;
        t = next;
        SetTValue(t);
        std::swap(prev, cur);
        Sample(expr, cur);
        const Real c0 = std::cos(t0 * toRadians), s0 = std::sin(t0 * toRadians);
        const Real c1 = std::cos(t * toRadians), s1 = std::sin(t * toRadians);
        for (size_t i = 0; i < m; ++i) {
            const Real r0 = prev[i].Value, r1 = cur[i].Value;
            pl.PointSegment(r0 * c0, r0 * s0, prev[i].Code != ecNone, r1 * c1, r1 * s1,
                            cur[i].Code != ecNone, several);
        }
    }
}

}  // namespace

void PlotGraph(TGraphInfo& graph, const TWindowSettings& settings, TKxDraw& surface, int32_t W,
               int32_t H, bool monochrome) {
    if (!graph.IsDrawable(settings.GraphType) || W <= 0 || H <= 0) return;
    Plotter pl(settings, surface, W, H, monochrome ? kColorBlack : graph.Color);
    surface.SetPenColor(pl.color);
    switch (settings.GraphType) {
        case kCartesianGraph:
            PlotCartesian(pl, *graph.Expr, W);
            break;
        case kParametricGraph:
            PlotParametric(pl, graph);
            break;
        case kPolarGraph:
            PlotPolar(pl, *graph.Expr);
            break;
        default:
            break;
    }
}
