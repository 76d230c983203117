// Each node kind combines its children's values with the operation of the evaluator itself
// (ApplyOperator, ApplyFunction), so values and failures are those of plotting; the slope
// follows the chain rule, the rounding bound a first-order error analysis.
#include "dual_evaluation.h"

#include <cfloat>
#include <cmath>

#include "math_ops.h"
#include "nodes.h"

namespace {

constexpr Real kUnit = LDBL_EPSILON / 2;  // unit round-off
constexpr Real kTwo63 = 9223372036854775808.0L;

TDual Failed(int32_t code) {
    TDual d;
    d.Code = code;
    d.HasSlope = false;
    return d;
}

// Walks the tree recursively, returning value, slope and rounding bound together. The item number
// i counts from 1 and picks one element of a list-valued expression. A failure code from a child
// is passed up at once, so the first failure met is the one reported.
class TDualWalk {
  public:
    explicit TDualWalk(TVariable& var) : var_(var) {}
    TDual Eval(TExpression& e, int32_t i);

  private:
    TDual Operator(TOpExpression& e, int32_t i);
    TDual Function(TFuncExpression& e, int32_t i);
    TDual ListFunction(TFuncExpression& e);
    TVariable& var_;
};

TDual TDualWalk::Eval(TExpression& e, int32_t i) {
    if (auto* op = dynamic_cast<TOpExpression*>(&e)) return Operator(*op, i);
    if (auto* fn = dynamic_cast<TFuncExpression*>(&e)) return Function(*fn, i);
    if (auto* list = dynamic_cast<TListExpression*>(&e)) {
        if (i < 1 || i > list->Count()) return Failed(ecIndexOutOfRange);
        return Eval(*list->Items[static_cast<size_t>(i - 1)], 1);
    }
    if (auto* v = dynamic_cast<TVariableExpression*>(&e)) {
        TDual d;
        d.Value = v->Variable->Value;
        // Compared by address: any other variable counts as a constant, whatever its name or
        // value.
        d.Slope = v->Variable == &var_ ? 1 : 0;
        return d;
    }
    // Numbers, data lists and random numbers do not depend on the variable.
    EvalStatus status;
    TDual d;
    d.Value = e.Eval(i, status);
    if (status.Code != ecNone) return Failed(status.Code);
    return d;
}

TDual TDualWalk::Operator(TOpExpression& e, int32_t i) {
    if (i < 1 || i > e.Count()) return Failed(ecIndexOutOfRange);
    // Indexing picks an item, so the result is that item's own value and slope, and the slope of
    // the index plays no part. An index of 2.7 is cut to 2.
    if (e.Op == opIndex) {
        const TDual k = Eval(*e.Right, i);
        if (k.Code != ecNone) return k;
        const Real index = std::trunc(k.Value);
        if (index < 0 || index > e.Left->Count()) return Failed(ecInvalidIndex);
        return Eval(*e.Left, static_cast<int32_t>(index));
    }
    if (e.Mismatch) return Failed(ecListMismatch);
    // A single value is paired with each item of a list on the other side, so in {1, 2, 3} + 5
    // item 3 is 3 + 5.
    const TDual a = Eval(*e.Left, e.Left->Count() == 1 ? 1 : i);
    if (a.Code != ecNone) return a;
    const TDual b = Eval(*e.Right, e.Right->Count() == 1 ? 1 : i);
    if (b.Code != ecNone) return b;
    TDual d;
    int32_t code = 0;
    d.Value = ApplyOperator(e.Op, a.Value, b.Value, code);
    if (code != ecNone) return Failed(code);
    d.HasSlope = a.HasSlope && b.HasSlope;
    // The rounding of this one operation, added to what the operands bring with them.
    const Real v = d.Value, own = kUnit * std::fabs(v);
    switch (e.Op) {
        case opPlus:
        case opMinus:
            d.Slope = e.Op == opPlus ? a.Slope + b.Slope : a.Slope - b.Slope;
            d.Rounding = a.Rounding + b.Rounding + own;
            break;
        case opTimes:
            d.Slope = a.Slope * b.Value + a.Value * b.Slope;
            d.Rounding = std::fabs(a.Value) * b.Rounding + std::fabs(b.Value) * a.Rounding + own;
            break;
        case opDivide:
            // The quotient rule with the quotient v already known. For 1 / x at x = 2: (0 - 0.5 *
            // 1) / 2 = -0.25.
            d.Slope = (a.Slope - v * b.Slope) / b.Value;
            d.Rounding = (a.Rounding + std::fabs(v) * b.Rounding) / std::fabs(b.Value) + own;
            break;
        case opPower: {
            // b a^(b-1) a' + a^b ln(a) b'; the second term only where the exponent moves.
            Real da = 0;
            // Skipped for an exact constant base, where the lower power is not needed and its
            // failure must not cost the slope. For x^2 at 3, lower is 3 and da is 6.
            if (a.Slope != 0 || a.Rounding != 0) {
                int32_t c = 0;
                const Real lower = Power(a.Value, b.Value - 1, c);
                // A failed lower power leaves da at 0, which is harmless to the slope only if the
                // base does not move.
                if (c != 0)
                    d.HasSlope = d.HasSlope && a.Slope == 0;
                else
                    da = b.Value * lower;
            }
            Real db = 0;
            if (b.Slope != 0) {
                // ln(a) needs a positive base. At base 0 the term is left at 0, and for a negative
                // base a moving exponent means no slope.
                if (a.Value > 0)
                    db = v * std::log(a.Value);
                else if (a.Value != 0)
                    d.HasSlope = false;
            }
            d.Slope = da * a.Slope + db * b.Slope;
            d.Rounding = std::fabs(da) * a.Rounding + std::fabs(db) * b.Rounding + 4 * own;
            break;
        }
        case opRoot: {
            // a RT b = b^(1/a): d/db = v / (a b), d/da = -v ln|b| / a^2.
            Real db = 0, da = 0;
            if (b.Slope != 0 || b.Rounding != 0) {
                // For 3 RT 8 the value is 2 and db = 2 / (3 * 8) = 1/12. At b = 0 the division is
                // impossible, so a moving b loses its slope.
                if (b.Value != 0)
                    db = v / (a.Value * b.Value);
                else
                    d.HasSlope = d.HasSlope && b.Slope == 0;
            }
            if (a.Slope != 0 && b.Value != 0)
                da = -v * std::log(std::fabs(b.Value)) / (a.Value * a.Value);
            d.Slope = da * a.Slope + db * b.Slope;
            d.Rounding = std::fabs(da) * a.Rounding + std::fabs(db) * b.Rounding + 4 * own;
            break;
        }
        default:  // comparisons and logic: steps, flat wherever they are defined
            d.Slope = 0;
            d.Rounding = 0;
            break;
    }
    return d;
}

// Runs over the argument's whole list, so the result does not depend on the item number asked for.
// An empty list leaves the sum at its starting value.
TDual TDualWalk::ListFunction(TFuncExpression& e) {
    const int32_t n = e.Argument->Count();
    TDual d;
    for (int32_t k = 1; k <= n; ++k) {
        const TDual item = Eval(*e.Argument, k);
        if (item.Code != ecNone) return item;
        d.Value = CheckFinite(d.Value + item.Value);
        d.Slope += item.Slope;
        d.HasSlope = d.HasSlope && item.HasSlope;
        // Each addition rounds its own partial sum: for {1, 2, 3} these are 1, 3 and 6, which adds
        // 10 * kUnit to the items' own bounds.
        d.Rounding += item.Rounding + kUnit * std::fabs(d.Value);
    }
    if (e.Func == fnAvg) {
        // The mean of nothing would divide by 0; EvaluateDual catches this and turns it into an
        // error code.
        if (n == 0) throw EArithmeticFault(FaultKind::InvalidOperation);
        d.Value /= n;
        d.Slope /= n;
        d.Rounding /= n;
    }
    return d;
}

// Finds the function's own derivative f at x, then multiplies it by the argument's slope. Cases
// that leave f at 0 are flat there.
TDual TDualWalk::Function(TFuncExpression& e, int32_t i) {
    if (i < 1 || i > e.Count()) return Failed(ecIndexOutOfRange);
    if (e.Func == fnSum || e.Func == fnAvg) return ListFunction(e);
    const TDual a = Eval(*e.Argument, i);
    if (a.Code != ecNone) return a;
    TDual d;
    int32_t code = 0;
    d.Value = ApplyFunction(e.Func, a.Value, code);
    if (code != ecNone) return Failed(code);
    const Real x = a.Value, v = d.Value;
    // In degree mode the trigonometric functions convert their argument and the inverse ones their
    // result, so each derivative carries the matching factor.
    const Real toRadians = Degrees ? kPi / 180 : 1, fromRadians = Degrees ? 180 / kPi : 1;
    // The derivative of the function itself; `none` where it has none at x.
    Real f = 0;
    bool none = false;
    Real extra = 0;  // rounding that the argument's error does not explain
    switch (e.Func) {
        case fnSin:
        case fnCos:
        case fnTan: {
            const Real r = x * toRadians;
            if (std::fabs(r) >= kTwo63) break;  // the evaluator gives 0 there
            f = e.Func == fnSin ? std::cos(r) : e.Func == fnCos ? -std::sin(r) : 1 + v * v;
            f *= toRadians;
            // Converting to radians rounds r, and that error grows by the derivative per radian;
            // dividing by toRadians takes the degree factor out again.
            extra = kUnit * std::fabs(r) * std::fabs(f / toRadians);
            break;
        }
        case fnArcSin:
        case fnArcCos:
            // Infinite at x = 1 and x = -1, where the isfinite test after the switch withdraws the
            // slope.
            f = (e.Func == fnArcSin ? 1 : -1) * fromRadians / std::sqrt(1 - x * x);
            break;
        case fnArcTan:
            f = fromRadians / (1 + x * x);
            break;
        case fnSinh:
            f = std::cosh(x);
            break;
        case fnCosh:
            f = std::sinh(x);
            break;
        case fnTanh:
            f = 1 - v * v;
            break;
        case fnArcSinh:
            f = 1 / std::sqrt(x * x + 1);
            break;
        case fnArcCosh:
            f = 1 / std::sqrt(x * x - 1);
            break;
        case fnArcTanh:
            f = 1 / (1 - x * x);
            break;
        case fnSqrt:
            if (v == 0) {
                none = true;
                // The first-order bound fails at 0, where the tangent is vertical: an argument
                // error of 1e-18 can become 1e-9 in the root.
                extra = std::sqrt(a.Rounding);
            } else {
                f = 1 / (2 * v);
            }
            break;
        case fnNegate:
            f = -1;
            break;
        case fnIdentity:
        case fnFPart:
            f = 1;
            break;
        case fnLog:
            f = 1 / (x * std::log(10.0L));
            break;
        case fnLn:
            f = 1 / x;
            break;
        case fnAbs:
            if (x == 0)
                none = true;
            else
                f = x > 0 ? 1 : -1;
            break;
        case fnExp:
            f = v;
            break;
        case fnFactorial:
            none = true;  // defined at whole numbers only
            break;
        default:  // ROUND, IPART, NOT: steps
            break;
    }
    if (!std::isfinite(f)) none = true;
    // Tested before `none`, so a constant argument keeps slope 0 even where the function has no
    // derivative, as in x * ABS(0).
    if (a.Slope == 0 && a.HasSlope) {
        d.Slope = 0;
    } else if (none || !a.HasSlope) {
        d.HasSlope = false;
    } else {
        d.Slope = f * a.Slope;
    }
    // The argument's term is dropped when there is no derivative, since an infinite f times a zero
    // bound would give NaN.
    d.Rounding = (none ? 0 : std::fabs(f) * a.Rounding) + extra + kUnit * std::fabs(v);
    return d;
}

}  // namespace

// The entry point for a whole expression. It writes x into the variable and leaves it there, so a
// caller that needs the old value must save it. Arithmetic faults thrown during the walk come back
// as error codes.
TDual EvaluateDual(TExpression& expr, TVariable& var, int32_t item, Real x) {
    var.Value = x;
    TDual d;
    try {
        d = TDualWalk(var).Eval(expr, item);
    } catch (const EArithmeticFault& fault) {
        return Failed(FaultCode(fault));
    }
    // An overflowing slope is withdrawn while the value stays usable.
    if (d.Code == ecNone && d.HasSlope && !std::isfinite(d.Slope)) d.HasSlope = false;
    // Replaces infinity or NaN by the largest finite number, so that comparisons with the bound
    // still work.
    if (!std::isfinite(d.Rounding)) d.Rounding = LDBL_MAX;
    return d;
}
