// Operators and functions. Results are checked for infinities and NaN after each library call:
// that is how overflow and invalid operations become faults instead of silent values.
#include "math_ops.h"

#include <chrono>
#include <cmath>
#include <random>

#include "errors.h"
#include "expr_settings.h"

namespace {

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

}  // namespace

Real Factorial(Real x) {
    const long n = static_cast<long>(std::fabs(x));
    Real r = 1;
    for (long k = 1; k <= n; ++k) r *= static_cast<Real>(k);
    return (x < 0 && (n & 1)) ? -r : r;
}

Real RoundToInteger(Real x) {
    const Real r = std::nearbyint(x);  // the current rounding mode: nearest, ties to even
    if (!(r >= -kTwo63 && r < kTwo63)) throw EArithmeticFault(FaultKind::InvalidOperation);
    return r;
}

Real Power(Real a, Real b, int32_t& code) {
    if (b == 0) return 1;
    if (a == 0) {
        if (b < 0) code = ecDomain;
        return 0;
    }
    if (IsInteger(b) && std::fabs(b) <= kMaxIntPower) return IntPower(a, b);
    if (a < 0 && !IsInteger(b)) {
        code = ecDomain;
        return 0;
    }
    return CheckFinite(std::exp(CheckFinite(b * CheckFinite(std::log(a)))));
}

Real Root(Real a, Real b, int32_t& code) {
    // The domain comes first: 1/a of a tiny a overflows, but a negative b's root is a domain
    // error whenever a is no odd integer, however small a is.
    if (a == 0 || (b < 0 && (!IsInteger(a) || std::fmod(std::fabs(a), 2) != 1))) {
        code = ecDomain;
        return 0;
    }
    const Real inv = CheckFinite(1 / a);
    if (b >= 0) return Power(b, inv, code);
    return -Power(-b, inv, code);
}

Real NextRandom() {
    static std::mt19937_64 engine(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // 64 random bits scaled into [0, 1); the top value stays below 1 in extended precision.
    return static_cast<Real>(engine()) * 0x1p-64L;
}
