// Number display. The digits come from the C library's conversions; only the layout
// (plain or exponent form, trailing zeros) is decided here.
#include "format_number.h"

#include "c_locale.h"
#include "expr_settings.h"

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

}  // namespace

std::string FormatGeneral(Real x) {
    if (x == 0) return "0";  // also for -0: a sign on zero only confuses
    if (!std::isfinite(x)) return std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF");
    // d.dddddddddddddde+NN: 15 significant digits, rounded by the library.
    const std::string e = Printf("%.*Le", 14, x);
    const bool negative = e[0] == '-';
    const size_t start = negative ? 1 : 0;
    std::string digits;
    digits += e[start];
    size_t p = start + 2;  // skip the point
    while (p < e.size() && e[p] != 'e') digits += e[p++];
    const int exp10 = std::atoi(e.c_str() + p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    const int e1 = exp10 + 1;  // value = 0.d1d2... * 10^e1
    if (e1 >= -3 && e1 <= 15) {
        if (e1 <= 0) {
            out += "0.";
            out.append(static_cast<size_t>(-e1), '0');
            out += digits;
        } else if (static_cast<size_t>(e1) >= digits.size()) {
            out += digits;
            out.append(static_cast<size_t>(e1) - digits.size(), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(e1));
            out += '.';
            out += digits.substr(static_cast<size_t>(e1));
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exp10);
    }
    return out;
}

std::string FormatNumber(Real x, int decimals) {
    if (decimals < 0 || !std::isfinite(x)) return FormatGeneral(x);
    const Real whole = std::trunc(x);
    if (decimals == 0) {
        if (std::fabs(whole) < 2147483647) return std::to_string(static_cast<long long>(whole));
        return Printf("%.*Lf", 0, x);
    }
    if (whole == x && std::fabs(x) < 2147483647) return std::to_string(static_cast<long long>(x));
    // Halves round away from zero, as people round (0.125 shows as 0.13), where the scaled
    // value is exact enough to tell; beyond that the library's rounding is as good.
    const Real scale = std::pow(10.0L, decimals);
    const Real scaled = x * scale;
    if (std::fabs(scaled) < 9.2e18L) x = std::round(scaled) / scale;
    std::string s = Printf("%.*Lf", decimals, x);
    // "-0.00" for a tiny negative value reads as a sign error; show it unsigned.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string FormatNumber(Real x) {
    return FormatNumber(x, Decimals);
}
