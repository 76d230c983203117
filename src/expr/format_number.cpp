// Number display. The digits come from the C library's conversions; only the layout
// (plain or exponent form, trailing zeros) is decided here.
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

}  // namespace

std::string FormatGeneral(Real x) {
    char buf[kGeneralFormatBufferSize];
    return std::string(buf, FormatGeneralInto(x, 15, buf));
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
