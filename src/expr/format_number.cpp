// Number display. The digits come from the C library's conversions, which are exact; only the
// layout (plain or exponent form, trailing zeros) and the rounding of exact halves are decided
// here.
#include "format_number.h"

#include "c_locale.h"
#include "expr_settings.h"
#include "general_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::string Printf(const char* format, int precision, Real x) {
    ScopedCLocale c;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, format, precision, x);
    if (n < static_cast<int>(sizeof buf)) return std::string(buf, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), format, precision, x);
    big.resize(static_cast<size_t>(n));
    return big;
}

// True when x lies exactly halfway between two neighbours with that many decimals: then
// 2 * 10^decimals * x is an odd integer, which for a binary x means x * 2^(decimals+1) is one.
bool IsExactHalf(Real x, int decimals) {
    const Real t = std::ldexp(x, decimals + 1);
    return std::isfinite(t) && std::trunc(t) == t && std::fmod(t, 2.0L) != 0;
}

// Adds one unit in the last place to the digits of a plain-notation text, away from zero.
void IncrementLastDigit(std::string& s) {
    for (size_t i = s.size(); i-- > 0;) {
        if (s[i] == '.') continue;
        if (s[i] == '-') {
            s.insert(i + 1, 1, '1');
            return;
        }
        if (s[i] != '9') {
            ++s[i];
            return;
        }
        s[i] = '0';
    }
    s.insert(0, 1, '1');
}

// x in plain notation with exactly `decimals` digits after the point, rounded once from its
// exact binary value by the library's conversion; exact halves go away from zero, as people
// round (0.125 shows as 0.13), where the library would pick the even neighbour.
std::string FixedDecimals(Real x, int decimals) {
    if (!IsExactHalf(x, decimals)) return Printf("%.*Lf", decimals, x);
    // An exact half has exactly decimals+1 digits after the point, the last a 5: all of them
    // are exact, so drop the 5 and round up by hand.
    std::string s = Printf("%.*Lf", decimals + 1, x);
    s.pop_back();
    if (decimals == 0) s.pop_back();  // the point
    IncrementLastDigit(s);
    return s;
}

}  // namespace

std::string FormatGeneral(Real x) {
    char buf[kGeneralFormatBufferSize];
    return std::string(buf, FormatGeneralInto(x, 15, buf));
}

std::string FormatNumber(Real x, int decimals) {
    if (decimals < 0 || !std::isfinite(x)) return FormatGeneral(x);
    const Real whole = std::trunc(x);
    if (decimals == 0 && std::fabs(whole) < 2147483647)
        return std::to_string(static_cast<long long>(whole));
    if (decimals > 0 && whole == x && std::fabs(x) < 2147483647)
        return std::to_string(static_cast<long long>(x));
    std::string s = FixedDecimals(x, decimals);
    // "-0.00" for a tiny negative value reads as a sign error; show it unsigned.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string FormatNumber(Real x) {
    return FormatNumber(x, Decimals);
}
