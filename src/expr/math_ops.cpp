// Operators and functions. Results are checked for infinities and NaN after each library call:
// that is how overflow and invalid operations become faults instead of silent values.
#include "math_ops.h"

#include <chrono>
#include <cmath>
#include <random>

#include "errors.h"
#include "expr_settings.h"

namespace {

constexpr Real kDegToRad = kPi / 180;
constexpr Real kTwo63 = 9223372036854775808.0L;
constexpr Real kMaxIntPower = 2147483647;

bool IsInteger(Real x) {
    return std::trunc(x) == x;
}

Real IntPower(Real x, Real exponent) {
    unsigned long long y = static_cast<unsigned long long>(std::fabs(exponent));
    Real result = 1;
    while (y > 0) {
        while ((y & 1) == 0) {
            y >>= 1;
            x = CheckFinite(x * x);
        }
        --y;
        result = CheckFinite(result * x);
    }
    if (exponent < 0) {
        if (result == 0) throw EArithmeticFault(FaultKind::DivisionByZero);
        result = CheckFinite(1 / result);
    }
    return result;
}

Real Factorial(Real x) {
    const long n = static_cast<long>(std::fabs(x));
    Real r = 1;
    for (long k = 1; k <= n; ++k) r *= static_cast<Real>(k);
    return (x < 0 && (n & 1)) ? -r : r;
}

Real Round(Real x) {
    const Real r = std::nearbyint(x);  // the current rounding mode: nearest, ties to even
    if (!(r >= -kTwo63 && r < kTwo63)) throw EArithmeticFault(FaultKind::InvalidOperation);
    return r;
}

Real ToRadians(Real x) {
    return Degrees ? x * kDegToRad : x;
}
Real FromRadians(Real x) {
    return Degrees ? x * 180 / kPi : x;
}

}  // namespace

int32_t Power(Real a, Real b, Real& out) {
    if (b == 0) {
        out = 1;
        return 0;
    }
    if (a == 0) {
        if (b < 0) return ecDomain;
        out = 0;
        return 0;
    }
    if (IsInteger(b) && std::fabs(b) <= kMaxIntPower) {
        out = IntPower(a, b);
        return 0;
    }
    if (a < 0 && !IsInteger(b)) return ecDomain;
    out = CheckFinite(std::exp(CheckFinite(b * CheckFinite(std::log(a)))));
    return 0;
}

int32_t ApplyOperator(uint8_t op, Real a, Real b, Real& out) {
    switch (op) {
        case 0:
            out = CheckFinite(a + b);
            return 0;
        case 1:
            out = CheckFinite(a - b);
            return 0;
        case 2:
            out = CheckFinite(a * b);
            return 0;
        case 3:
            if (b == 0) return ecDivisionByZero;
            out = CheckFinite(a / b);
            return 0;
        case 4:
            return Power(a, b, out);
        case 5: {
            if (a == 0) return ecDomain;
            const Real inv = CheckFinite(1 / a);
            if (b >= 0) return Power(b, inv, out);
            if (!IsInteger(a) || std::fmod(std::fabs(a), 2) != 1) return ecDomain;
            const int32_t code = Power(-b, inv, out);
            out = -out;
            return code;
        }
        case 6:
            out = a == b;
            return 0;
        case 7:
            out = a < b;
            return 0;
        case 8:
            out = a > b;
            return 0;
        case 9:
            out = a <= b;
            return 0;
        case 10:
            out = a >= b;
            return 0;
        case 11:
            out = a != b;
            return 0;
        case 12:
            out = a != 0 && b != 0;
            return 0;
        case 13:
            out = a != 0 || b != 0;
            return 0;
        case 14:
            out = (a != 0) != (b != 0);
            return 0;
        default:
            return ecError;
    }
}

int32_t ApplyFunction(uint8_t func, Real x, Real& out) {
    switch (func) {
        case 0:
            x = ToRadians(x);
            out = std::fabs(x) >= kTwo63 ? 0 : std::sin(x);
            return 0;
        case 1:
            x = ToRadians(x);
            out = std::fabs(x) >= kTwo63 ? 0 : std::cos(x);
            return 0;
        case 2: {
            x = ToRadians(x);
            const bool huge = std::fabs(x) >= kTwo63;
            const Real c = huge ? 0 : std::cos(x);
            if (c == 0) return ecDomain;
            out = CheckFinite(std::sin(x) / c);
            return 0;
        }
        case 3:
            if (x <= -1 || x >= 1) return ecDomain;
            out = FromRadians(std::asin(x));
            return 0;
        case 4:
            if (x <= -1 || x >= 1) return ecDomain;
            out = FromRadians(std::acos(x));
            return 0;
        case 5:
            out = FromRadians(std::atan(x));
            return 0;
        case 6:
            out = CheckFinite(std::sinh(x));
            return 0;
        case 7:
            out = CheckFinite(std::cosh(x));
            return 0;
        case 8:
            out = std::tanh(x);
            return 0;
        case 9:
            out = std::asinh(x);
            return 0;
        case 10:
            if (x <= 1) return ecDomain;
            out = CheckFinite(std::acosh(x));
            return 0;
        case 11:
            if (x <= -1 || x >= 1) return ecDomain;
            out = std::atanh(x);
            return 0;
        case 12:
            if (!IsInteger(x)) return ecDomain;
            if (std::fabs(x) > 1754) return ecOverflow;
            out = Factorial(x);
            return 0;
        case 13:
            if (x < 0) return ecDomain;
            out = std::sqrt(x);
            return 0;
        case 14:
            out = -x;
            return 0;
        case 15:
            out = x;
            return 0;
        case 16:
            if (x <= 0) return ecDomain;
            out = std::log10(x);
            return 0;
        case 17:
            if (x <= 0) return ecDomain;
            out = std::log(x);
            return 0;
        case 18:
            out = std::fabs(x);
            return 0;
        case 19:
            out = Round(x);
            return 0;
        case 20:
            out = x == 0;
            return 0;
        case 21:
            out = std::trunc(x);
            return 0;
        case 22:
            out = CheckFinite(std::exp(x));
            return 0;
        case 23:
            out = x - std::trunc(x);
            return 0;
        default:
            return ecError;
    }
}

Real NextRandom() {
    static std::mt19937_64 engine(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // 64 random bits scaled into [0, 1); the top value stays below 1 in extended precision.
    return static_cast<Real>(engine()) * 0x1p-64L;
}
