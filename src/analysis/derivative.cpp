#include "derivative.h"

#include <cfloat>
#include <cmath>

namespace {

std::string NoSlopeMessage(char variable, Real x) {
    return "The function has no derivative at " + AtText(variable, x);
}

// The one-sided difference quotients at x with step h; false where a side is not defined.
bool SideQuotients(IRealFunction& f, Real x, Real y, Real h, Real& left, Real& right) {
    const TSample l = f.At(x - h), r = f.At(x + h);
    if (!l.Defined || !r.Defined) return false;
    left = (y - l.Y) / h;
    right = (r.Y - y) / h;
    return std::isfinite(left) && std::isfinite(right);
}

}  // namespace

TAnalysisResult ValueAt(IRealFunction& f, Real x, char variable) {
    const TSample s = f.At(x);
    TAnalysisResult r;
    if (!s.Defined) {
        r = Failure(NotDefinedAtMessage(variable, x));
    } else {
        r.Ok = true;
        r.X = x;
        r.Y = s.Y;
    }
    r.Evaluations = f.Evaluations();
    return r;
}

TAnalysisResult SlopeAt(IRealFunction& f, Real x, char variable) {
    const TDual d = f.DualAt(x);
    TAnalysisResult r;
    auto done = [&](TAnalysisResult result) {
        result.Evaluations = f.Evaluations();
        return result;
    };
    if (d.Code != ecNone) return done(Failure(NotDefinedAtMessage(variable, x)));
    // The tree's rules give a slope even at corners (ABS at 0 gives none, but ROUND at a step
    // gives 0); the one-sided quotients at two steps tell a corner or a jump, whose difference
    // does not shrink with the step, from a smooth curve, whose difference does.
    const Real h = std::ldexp(std::fmax(std::fabs(x), 1.0L), -20);
    Real l1 = 0, r1 = 0, l2 = 0, r2 = 0;
    if (!SideQuotients(f, x, d.Value, h, l1, r1) || !SideQuotients(f, x, d.Value, h / 16, l2, r2))
        return done(Failure(NoSlopeMessage(variable, x)));
    const Real noise = 64 * LDBL_EPSILON * (std::fabs(d.Value) + d.Rounding) / (h / 16);
    const Real gap1 = std::fabs(r1 - l1), gap2 = std::fabs(r2 - l2);
    const bool corner =
        gap2 > 0.25L * gap1 + noise && gap2 > 1e-6L * (std::fabs(l2) + std::fabs(r2)) + noise;
    if (corner || !d.HasSlope) return done(Failure(NoSlopeMessage(variable, x)));
    r.Ok = true;
    r.X = x;
    r.Y = d.Value;
    r.Value = d.Slope;
    return done(r);
}
