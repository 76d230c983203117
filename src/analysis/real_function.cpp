// Counted evaluation of curves: arithmetic faults become undefined samples, like any error.
#include "real_function.h"

#include <cfloat>
#include <cmath>

TSample IRealFunction::At(Real x) {
    // A refused call is not counted, so used_ never passes the budget.
    if (Exhausted()) return TSample{false, 0, ecError};
    ++used_;
    return Compute(x);
}

TDual IRealFunction::DualAt(Real x) {
    if (Exhausted()) {
        TDual d;
        d.Code = ecError;
        d.HasSlope = false;
        return d;
    }
    ++used_;
    return ComputeDual(x);
}

// Leaves var at x afterwards; the previous value is not restored.
TSample EvaluateItemAt(TExpression& expr, TVariable& var, int32_t item, Real x) {
    var.Value = x;
    EvalResult r;
    try {
        expr.Evaluate(item, r);
    } catch (const EArithmeticFault& fault) {
        r.Code = FaultCode(fault);
    }
    if (r.Code != ecNone) return TSample{false, 0, r.Code};
    return TSample{true, r.Value, 0};
}

TSample TCurveFunction::Compute(Real x) {
    return EvaluateItemAt(expr_, var_, item_, x);
}

TDual TCurveFunction::ComputeDual(Real x) {
    return EvaluateDual(expr_, var_, item_, x);
}

// Costs one evaluation of this budget and one from each curve's own, but g is not evaluated where
// f fails. The first failure's code is passed on.
TSample TDifferenceFunction::Compute(Real x) {
    const TSample a = f_.At(x);
    if (!a.Defined) return a;
    const TSample b = g_.At(x);
    if (!b.Defined) return b;
    const Real d = a.Y - b.Y;
    // Two finite values of opposite sign can still overflow when subtracted.
    if (!std::isfinite(d)) return TSample{false, 0, ecOverflow};
    return TSample{true, d, 0};
}

TDual TDifferenceFunction::ComputeDual(Real x) {
    const TDual a = f_.DualAt(x);
    if (a.Code != ecNone) return a;
    TDual b = g_.DualAt(x);
    if (b.Code != ecNone) return b;
    TDual d;
    d.Value = a.Value - b.Value;
    d.Slope = a.Slope - b.Slope;
    // An infinite slope difference only loses the slope; the value stays usable.
    d.HasSlope = a.HasSlope && b.HasSlope && std::isfinite(d.Slope);
    // The bounds of both curves add up, plus half a unit of relative rounding for the subtraction
    // itself.
    d.Rounding = a.Rounding + b.Rounding + LDBL_EPSILON / 2 * std::fabs(d.Value);
    if (!std::isfinite(d.Value)) {
        d.Code = ecOverflow;
        d.HasSlope = false;
    }
    return d;
}
