// The arithmetic of the expression language: every operator and function with its domain rules.
// Each returns the value, or sets code and returns 0; overflow and invalid operations throw
// EArithmeticFault.
#pragma once

#include <cmath>
#include <cstdint>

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

QV_INLINE Real ApplyOperator(uint8_t op, Real a, Real b, int32_t& code) {
    switch (op) {
        case 0:
            return CheckFinite(a + b);
        case 1:
            return CheckFinite(a - b);
        case 2:
            return CheckFinite(a * b);
        case 3:
            if (b == 0) {
                code = ecDivisionByZero;
                return 0;
            }
            return CheckFinite(a / b);
        case 4:
            return Power(a, b, code);
        case 5:
            return Root(a, b, code);
        case 6:
            return a == b;
        case 7:
            return a < b;
        case 8:
            return a > b;
        case 9:
            return a <= b;
        case 10:
            return a >= b;
        case 11:
            return a != b;
        case 12:
            return a != 0 && b != 0;
        case 13:
            return a != 0 || b != 0;
        case 14:
            return (a != 0) != (b != 0);
        default:
            code = ecError;
            return 0;
    }
}

QV_INLINE Real ApplyFunction(uint8_t func, Real x, int32_t& code) {
    switch (func) {
        case 0:
            x = math_detail::ToRadians(x);
            return std::fabs(x) >= math_detail::kTwo63 ? 0 : std::sin(x);
        case 1:
            x = math_detail::ToRadians(x);
            return std::fabs(x) >= math_detail::kTwo63 ? 0 : std::cos(x);
        case 2: {
            x = math_detail::ToRadians(x);
            const Real c = std::fabs(x) >= math_detail::kTwo63 ? 0 : std::cos(x);
            if (c == 0) return math_detail::Domain(code);
            return CheckFinite(std::sin(x) / c);
        }
        case 3:
            return (x <= -1 || x >= 1) ? math_detail::Domain(code)
                                       : math_detail::FromRadians(std::asin(x));
        case 4:
            return (x <= -1 || x >= 1) ? math_detail::Domain(code)
                                       : math_detail::FromRadians(std::acos(x));
        case 5:
            return math_detail::FromRadians(std::atan(x));
        case 6:
            return CheckFinite(std::sinh(x));
        case 7:
            return CheckFinite(std::cosh(x));
        case 8:
            return std::tanh(x);
        case 9:
            return std::asinh(x);
        case 10:
            return x <= 1 ? math_detail::Domain(code) : CheckFinite(std::acosh(x));
        case 11:
            return (x <= -1 || x >= 1) ? math_detail::Domain(code) : std::atanh(x);
        case 12:
            if (!math_detail::IsInteger(x)) return math_detail::Domain(code);
            if (std::fabs(x) > 1754) {
                code = ecOverflow;
                return 0;
            }
            return Factorial(x);
        case 13:
            return x < 0 ? math_detail::Domain(code) : std::sqrt(x);
        case 14:
            return -x;
        case 15:
            return x;
        case 16:
            return x <= 0 ? math_detail::Domain(code) : std::log10(x);
        case 17:
            return x <= 0 ? math_detail::Domain(code) : std::log(x);
        case 18:
            return std::fabs(x);
        case 19:
            return RoundToInteger(x);
        case 20:
            return x == 0;
        case 21:
            return std::trunc(x);
        case 22:
            return CheckFinite(std::exp(x));
        case 23:
            return x - std::trunc(x);
        default:
            code = ecError;
            return 0;
    }
}

#undef QV_INLINE

// A uniform pseudo-random number in [0, 1), from a generator seeded from the clock.
Real NextRandom();
