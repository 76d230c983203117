// The arithmetic of the expression language: every operator and function with its domain rules.
// Each returns the value, or sets code and returns 0; overflow and invalid operations throw
// EArithmeticFault.
#pragma once

#include <cmath>
#include <cstdint>

#include "codes.h"
#include "errors.h"
#include "expr_settings.h"
#include "real.h"

// a to the power b by the language's rules (integer powers by repeated squaring).
Real Power(Real a, Real b, int32_t& code);
// The a-th root of b.
Real Root(Real a, Real b, int32_t& code);
Real Factorial(Real x);
// Nearest integer, halves to even; beyond the signed 64-bit range an invalid operation.
Real RoundToInteger(Real x);

// The two dispatchers are inline: the x86-64 calling convention passes long double arguments
// through memory, which would cost more than the operations themselves.
#define QV_INLINE inline __attribute__((always_inline))

namespace math_detail {
constexpr Real kTwo63 = 9223372036854775808.0L;
QV_INLINE Real Domain(int32_t& code) {
    code = ecDomain;
    return 0;
}
QV_INLINE bool IsInteger(Real x) {
    return std::trunc(x) == x;
}
QV_INLINE Real ToRadians(Real x) {
    return Degrees ? x * (kPi / 180) : x;
}
QV_INLINE Real FromRadians(Real x) {
    return Degrees ? x * 180 / kPi : x;
}
}  // namespace math_detail

QV_INLINE Real ApplyOperator(OperatorCode op, Real a, Real b, int32_t& code) {
    switch (op) {
        case opPlus:
            return CheckFinite(a + b);
        case opMinus:
            return CheckFinite(a - b);
        case opTimes:
            return CheckFinite(a * b);
        case opDivide:
            if (b == 0) {
                code = ecDivisionByZero;
                return 0;
            }
            return CheckFinite(a / b);
        case opPower:
            return Power(a, b, code);
        case opRoot:
            return Root(a, b, code);
        case opEqual:
            return a == b;
        case opLess:
            return a < b;
        case opGreater:
            return a > b;
        case opLessEqual:
            return a <= b;
        case opGreaterEqual:
            return a >= b;
        case opNotEqual:
            return a != b;
        case opAnd:
            return a != 0 && b != 0;
        case opOr:
            return a != 0 || b != 0;
        case opXor:
            return (a != 0) != (b != 0);
        default:
            code = ecError;
            return 0;
    }
}

QV_INLINE Real ApplyFunction(FunctionCode func, Real x, int32_t& code) {
    switch (func) {
        case fnSin:
            x = math_detail::ToRadians(x);
            return std::fabs(x) >= math_detail::kTwo63 ? 0 : std::sin(x);
        case fnCos:
            x = math_detail::ToRadians(x);
            return std::fabs(x) >= math_detail::kTwo63 ? 0 : std::cos(x);
        case fnTan: {
            x = math_detail::ToRadians(x);
            const Real c = std::fabs(x) >= math_detail::kTwo63 ? 0 : std::cos(x);
            if (c == 0) return math_detail::Domain(code);
            return CheckFinite(std::sin(x) / c);
        }
        case fnArcSin:
            return (x <= -1 || x >= 1) ? math_detail::Domain(code)
                                       : math_detail::FromRadians(std::asin(x));
        case fnArcCos:
            return (x <= -1 || x >= 1) ? math_detail::Domain(code)
                                       : math_detail::FromRadians(std::acos(x));
        case fnArcTan:
            return math_detail::FromRadians(std::atan(x));
        case fnSinh:
            return CheckFinite(std::sinh(x));
        case fnCosh:
            return CheckFinite(std::cosh(x));
        case fnTanh:
            return std::tanh(x);
        case fnArcSinh:
            return std::asinh(x);
        case fnArcCosh:
            return x <= 1 ? math_detail::Domain(code) : CheckFinite(std::acosh(x));
        case fnArcTanh:
            return (x <= -1 || x >= 1) ? math_detail::Domain(code) : std::atanh(x);
        case fnFactorial:
            if (!math_detail::IsInteger(x)) return math_detail::Domain(code);
            if (std::fabs(x) > 1754) {
                code = ecOverflow;
                return 0;
            }
            return Factorial(x);
        case fnSqrt:
            return x < 0 ? math_detail::Domain(code) : std::sqrt(x);
        case fnNegate:
            return -x;
        case fnIdentity:
            return x;
        case fnLog:
            return x <= 0 ? math_detail::Domain(code) : std::log10(x);
        case fnLn:
            return x <= 0 ? math_detail::Domain(code) : std::log(x);
        case fnAbs:
            return std::fabs(x);
        case fnRound:
            return RoundToInteger(x);
        case fnNot:
            return x == 0;
        case fnIPart:
            return std::trunc(x);
        case fnExp:
            return CheckFinite(std::exp(x));
        case fnFPart:
            return x - std::trunc(x);
        default:
            code = ecError;
            return 0;
    }
}

#undef QV_INLINE

// A uniform pseudo-random number in [0, 1), from a generator seeded from the clock.
Real NextRandom();
