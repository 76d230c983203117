#include "number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "c_locale.h"

namespace {

// 10^0 .. 10^27 are exact in the 64-bit significand of Real (5^27 < 2^64).
constexpr int kMaxExactPower = 27;

const Real* ExactPowersOfTen() {
    static const auto table = [] {
        static Real p[kMaxExactPower + 1];
        p[0] = 1;
        for (int i = 1; i <= kMaxExactPower; ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    return table;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool ParseNumberText(std::string_view s, Real& value) {
    if (s.empty()) return false;
    size_t i = 0;
    const size_t n = s.size();
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    // Up to 19 significant digits fit a uint64_t exactly; more go to the slow path.
    uint64_t mantissa = 0;
    int significant = 0;
    int64_t scale = 0;  // decimal exponent contributed by the digits' placement
    bool anyDigit = false;
    bool nonZero = false;
    bool truncated = false;
    for (; i < n && IsDigit(s[i]); ++i) {
        anyDigit = true;
        if (s[i] != '0') nonZero = true;
        if (!nonZero) continue;
        if (significant < 19) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(s[i] - '0');
            ++significant;
        } else {
            truncated = true;
            ++scale;
        }
    }
    if (i < n && s[i] == '.') {
        for (++i; i < n && IsDigit(s[i]); ++i) {
            anyDigit = true;
            if (s[i] != '0') nonZero = true;
            if (!nonZero) {
                --scale;
                continue;
            }
            if (significant < 19) {
                mantissa = mantissa * 10 + static_cast<uint64_t>(s[i] - '0');
                ++significant;
                --scale;
            } else {
                truncated = true;
            }
        }
    }
    int64_t exponent = 0;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        if (i >= n || !IsDigit(s[i])) return false;
        for (; i < n && IsDigit(s[i]); ++i)
            if (exponent < 1000000) exponent = exponent * 10 + (s[i] - '0');
        if (expNegative) exponent = -exponent;
    }
    if (i != n) return false;

    if (!anyDigit) {
        value = 0;
        return true;
    }
    if (!nonZero) {
        value = negative ? -0.0L : 0.0L;
        return true;
    }
    const int64_t e10 = scale + exponent;
    if (!truncated && e10 >= -kMaxExactPower && e10 <= kMaxExactPower) {
        // Both operands are exact, so the one rounding of the product or quotient is the
        // correctly rounded result, the same as strtold's.
        const Real m = static_cast<Real>(mantissa);
        const Real r = e10 >= 0 ? m * ExactPowersOfTen()[e10] : m / ExactPowersOfTen()[-e10];
        value = negative ? -r : r;
        return true;
    }

    // strtold needs a terminated copy; numbers of ordinary length need no heap for it.
    char small[96];
    std::string large;
    const char* text = small;
    if (s.size() < sizeof small) {
        s.copy(small, s.size());
        small[s.size()] = '\0';
    } else {
        large.assign(s);
        text = large.c_str();
    }
    char* end = nullptr;
    const Real r = strtold_l(text, &end, CLocale());
    if (end != text + s.size() || !std::isfinite(r)) return false;
    value = r;
    return true;
}
