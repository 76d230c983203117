/*
 * Scans the range at equal steps for the best defined sample, then improves it either by bisection
 * towards an undefined neighbour or, when that gains nothing, by a search between the defined
 * neighbours. Both compare sign * Y, so a maximum is handled as the minimum of the negated curve.
 * A gain far beyond the spread of the samples can end in a refusal, as does a spent evaluation
 * budget.
 */
#include "extremum_search.h"

#include <cmath>
#include <utility>
#include <vector>

#include "brent.h"
#include "stationary_point.h"
#include "zero_search.h"

namespace {

// Refinement may beat the best sample by a little; by far more than the samples differ among
// themselves only where the curve runs off to infinity, and then there is no extremum.
constexpr Real kUnboundedRatio = 1e3L;
constexpr int kEdgeSteps = 64;

// Where a neighbour of the best sample fails, the curve may rise towards the failing point
// (1/X^2 near 0): halves the way to it, keeping the best defined point met.
void ProbeEdge(IRealFunction& f, Real defined, Real failing, int sign, Real& x, Real& y) {
    for (int step = 0; step < kEdgeSteps; ++step) {
        const Real middle = (defined + failing) / 2;
        // No representable number is left between the two points, so halving further would only
        // repeat one of them.
        if (middle == defined || middle == failing) return;
        const TSample s = f.At(middle);
        if (!s.Defined) {
            failing = middle;
            continue;
        }
        defined = middle;
        if (sign * s.Y < sign * y) {
            x = middle;
            y = s.Y;
        }
    }
}

std::string NoExtremumMessage(TExtremumKind kind, Real a, Real b) {
    return std::string("The function has no ") +
           (kind == TExtremumKind::Minimum ? "minimum " : "maximum ") + BetweenText(a, b);
}

}  // namespace

TAnalysisResult FindExtremum(IRealFunction& f, Real a, Real b, TExtremumKind kind) {
    if (a > b) std::swap(a, b);
    const int sign = kind == TExtremumKind::Minimum ? 1 : -1;
    const int n = a == b ? 1 : kScanIntervals;
    std::vector<Real> xs(static_cast<size_t>(n) + 1);
    std::vector<TSample> ys(xs.size());
    int best = -1;
    Real low = 0, high = 0;
    for (int k = 0; k <= n; ++k) {
        xs[k] = k == n ? b : a + (b - a) * k / n;
        ys[k] = f.At(xs[k]);
        if (!ys[k].Defined) continue;
        const Real y = sign * ys[k].Y;
        if (best < 0) low = high = y;
        low = std::fmin(low, y);
        high = std::fmax(high, y);
        // Strict, so the leftmost of equal samples is kept.
        if (best < 0 || y < sign * ys[best].Y) best = k;
    }
    TAnalysisResult r;
    if (best < 0) {
        r = Failure(f.Exhausted() ? GaveUpMessage(a, b) : NotDefinedBetweenMessage(a, b));
        r.Evaluations = f.Evaluations();
        return r;
    }
    Real x = xs[best], y = ys[best].Y;
    if (best > 0 && !ys[best - 1].Defined) ProbeEdge(f, xs[best], xs[best - 1], sign, x, y);
    if (best < n && !ys[best + 1].Defined) ProbeEdge(f, xs[best], xs[best + 1], sign, x, y);
    const bool atEdge = x != xs[best];
    // For the maximum of 1/X^2 on [-1, 1] the best sample is 262144 at -1/512 and the samples span
    // 262143; halving towards 0 soon gains over 1000 times that span, so no maximum is reported.
    if (atEdge && sign * (ys[best].Y - y) > kUnboundedRatio * (high - low)) {
        r = Failure(NoExtremumMessage(kind, a, b));
        r.Evaluations = f.Evaluations();
        return r;
    }
    // An undefined neighbour or an end of the range closes the bracket at the best sample itself.
    const Real lo = best > 0 && ys[best - 1].Defined ? xs[best - 1] : xs[best];
    const Real hi = best < n && ys[best + 1].Defined ? xs[best + 1] : xs[best];
    bool placed = true;
    if (lo < hi && !atEdge) {
        const TMinResult m = BrentMinimum(f, lo, hi, sign);
        if (m.Defined && sign * m.Y < sign * y) {
            x = m.X;
            y = m.Y;
            // Found by comparing values alone; unless the slope confirms it, the point must still
            // pass the ratio test below.
            placed = false;
        }
        const TStationaryPoint p = SlopeZero(f, lo, hi, sign);
        if (p.Found && NoWorseThan(p.Y, y, sign)) {
            x = p.X;
            y = p.Y;
            placed = true;
        }
        if (!placed && sign * (ys[best].Y - y) > kUnboundedRatio * (high - low)) {
            r = Failure(NoExtremumMessage(kind, a, b));
            r.Evaluations = f.Evaluations();
            return r;
        }
    }
    // Once the budget is spent further samples come back undefined, so even a plausible point may
    // not be the best and is dropped.
    if (f.Exhausted()) {
        r = Failure(GaveUpMessage(a, b));
    } else {
        r.Ok = true;
        r.X = x;
        r.Y = y;
    }
    r.Evaluations = f.Evaluations();
    return r;
}
