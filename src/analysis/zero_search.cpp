#include "zero_search.h"

#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include "brent.h"
#include "stationary_point.h"

namespace {

enum class TScanOutcome { Found, None, GaveUp };

// A failing point found inside a bracket splits it again this many times, each into 16.
constexpr int kGapDepth = 3;
constexpr int kGapIntervals = 16;

class TZeroScan {
  public:
    explicit TZeroScan(IRealFunction& f) : f_(f) {}
    TScanOutcome Scan(Real a, Real b, int n, int depth);
    Real X = 0, Y = 0;

  private:
    TScanOutcome SignChange(Real xa, Real ya, Real xb, Real yb, int depth);
    TScanOutcome Touch(Real lo, Real hi, int sign);
    TScanOutcome Found(Real x, Real y) {
        X = x;
        Y = y;
        return TScanOutcome::Found;
    }
    IRealFunction& f_;
};

TScanOutcome TZeroScan::Scan(Real a, Real b, int n, int depth) {
    std::vector<Real> xs(static_cast<size_t>(n) + 1);
    std::vector<TSample> ys(xs.size());
    for (int k = 0; k <= n; ++k) {
        xs[k] = k == n ? b : a + (b - a) * k / n;
        ys[k] = f_.At(xs[k]);
    }
    if (f_.Exhausted()) return TScanOutcome::GaveUp;
    auto sign = [&](int k) { return ys[k].Y > 0 ? 1 : -1; };
    for (int k = 0; k <= n; ++k) {
        const TSample& s = ys[k];
        if (!s.Defined) continue;
        if (s.Y == 0) return Found(xs[k], 0);
        // A sampled local minimum of |f| may hide a point where the curve touches 0.
        if (k > 0 && k < n && ys[k - 1].Defined && ys[k + 1].Defined && ys[k - 1].Y != 0 &&
            ys[k + 1].Y != 0 && sign(k - 1) == sign(k) && sign(k + 1) == sign(k) &&
            std::fabs(s.Y) <= std::fabs(ys[k - 1].Y) && std::fabs(s.Y) < std::fabs(ys[k + 1].Y)) {
            const TScanOutcome t = Touch(xs[k - 1], xs[k + 1], sign(k));
            if (t != TScanOutcome::None) return t;
        }
        if (k < n && ys[k + 1].Defined && ys[k + 1].Y != 0 && sign(k + 1) != sign(k)) {
            const TScanOutcome z = SignChange(xs[k], s.Y, xs[k + 1], ys[k + 1].Y, depth);
            if (z != TScanOutcome::None) return z;
        }
        if (f_.Exhausted()) return TScanOutcome::GaveUp;
    }
    return TScanOutcome::None;
}

TScanOutcome TZeroScan::SignChange(Real xa, Real ya, Real xb, Real yb, int depth) {
    const TRootResult r = BrentZero(f_, xa, ya, xb, yb);
    if (r.Outcome == TBracketOutcome::GaveUp) return TScanOutcome::GaveUp;
    if (r.Outcome == TBracketOutcome::Stalled) return TScanOutcome::None;
    if (r.Outcome == TBracketOutcome::Gap)
        return depth > 0 ? Scan(xa, xb, kGapIntervals, depth - 1) : TScanOutcome::None;
    // A zero is where the values shrink to nothing; at a pole they grow, at a jump they stay.
    // Either the value found is tiny beside those of the bracket, or the final bracket is no
    // steeper than the first one by much.
    const Real smallest = std::fmin(std::fabs(ya), std::fabs(yb));
    const Real firstSlope = std::fabs(yb - ya) / (xb - xa);
    const Real width = std::fabs(r.OtherX - r.X);
    const bool shrinks = std::fabs(r.Y) <= 1e-3L * smallest;
    const bool continuous = std::fabs(r.OtherY - r.Y) <= 1e3L * firstSlope * width;
    if (shrinks || continuous) return Found(r.X, r.Y);
    return TScanOutcome::None;
}

// The curve keeps its sign on [lo, hi]: a zero there is an extremum whose value is zero to
// within the rounding of the evaluation.
TScanOutcome TZeroScan::Touch(Real lo, Real hi, int sign) {
    const TMinResult m = BrentMinimum(f_, lo, hi, sign);
    if (f_.Exhausted()) return TScanOutcome::GaveUp;
    if (!m.Defined) return TScanOutcome::None;
    Real x = m.X;
    const TStationaryPoint p = SlopeZero(f_, lo, hi, sign);
    if (p.Found && NoWorseThan(p.Y, m.Y, sign)) x = p.X;
    const TDual d = f_.DualAt(x);
    if (d.Code != ecNone) return TScanOutcome::None;
    // Rounding of the evaluation, and the few steps to the next representable numbers that
    // the search may stop short of the zero.
    const Real step = std::nextafter(std::fabs(x), LDBL_MAX) - std::fabs(x);
    const Real slack = 4 * d.Rounding + (d.HasSlope ? 8 * std::fabs(d.Slope) * step : 0);
    if (std::fabs(d.Value) <= slack) return Found(x, d.Value);
    return TScanOutcome::None;
}

}  // namespace

TAnalysisResult FindZero(IRealFunction& f, Real a, Real b) {
    if (a > b) std::swap(a, b);
    TZeroScan scan(f);
    const TScanOutcome outcome =
        a == b ? scan.Scan(a, b, 1, 0) : scan.Scan(a, b, kScanIntervals, kGapDepth);
    TAnalysisResult r;
    r.Evaluations = f.Evaluations();
    switch (outcome) {
        case TScanOutcome::Found:
            r.Ok = true;
            r.X = scan.X;
            r.Y = scan.Y;
            break;
        case TScanOutcome::None:
            r.Message = "No zero found " + BetweenText(a, b);
            break;
        case TScanOutcome::GaveUp:
            r.Message = GaveUpMessage(a, b);
            break;
    }
    return r;
}
