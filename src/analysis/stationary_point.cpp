/*
 * Wraps the slope of a curve as a function in its own right, so that the root finder for values
 * can locate a stationary point, and then takes the height there from the curve itself.
 */
#include "stationary_point.h"

#include <cfloat>
#include <cmath>

#include "brent.h"

namespace {

// The slope of f as a function of its own; each of its evaluations is counted by f.
class TSlopeFunction final : public IRealFunction {
  public:
    explicit TSlopeFunction(IRealFunction& f) : IRealFunction(kEvaluationBudget), f_(f) {}

  protected:
    TSample Compute(Real x) override {
        const TDual d = f_.DualAt(x);
        if (d.Code != ecNone || !d.HasSlope) return TSample{false, 0, d.Code};
        return TSample{true, d.Slope, 0};
    }
    TDual ComputeDual(Real) override {
        TDual d;
        d.Code = ecError;
        return d;
    }

  private:
    IRealFunction& f_;
};

}  // namespace

TStationaryPoint SlopeZero(IRealFunction& f, Real lo, Real hi, int sign) {
    TSlopeFunction slope(f);
    const TSample a = slope.At(lo), b = slope.At(hi);
    // The signed slope must not rise at lo nor fall at hi: for a maximum (sign -1), slopes 2 and
    // -3 become -2 and 3 and pass.
    if (!a.Defined || !b.Defined || sign * a.Y > 0 || sign * b.Y < 0) return {};
    const TRootResult r = BrentZero(slope, lo, a.Y, hi, b.Y);
    if (r.Outcome != TBracketOutcome::Converged) return {};
    const TSample y = f.At(r.X);
    if (!y.Defined) return {};
    return TStationaryPoint{true, r.X, y.Y};
}

bool NoWorseThan(Real placed, Real found, int sign) {
    // The allowance scales with found, so it vanishes when found is 0.
    return sign * placed <= sign * found + 8 * LDBL_EPSILON * std::fabs(found);
}
