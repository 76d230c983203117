// Tick label texts in the "%.3g" style of the program's general number format.
#include "tick_label.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "c_locale.h"

namespace {

// Drops trailing zeros after a decimal point, and the point itself if nothing follows it.
void StripFraction(std::string& digits) {
    if (digits.find('.') == std::string::npos) return;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
}

}  // namespace

std::string FormatTickLabel(Real value) {
    if (value == 0) return "0";
    if (value != value) return "NaN";
    if (value - value != 0) return value > 0 ? "Inf" : "-Inf";
    const ScopedCLocale cLocale;  // a full stop whatever the user's locale says
    char buf[64];
    // Rounding to three significant digits first decides between the two notations.
    std::snprintf(buf, sizeof buf, "%.2Le", value);
    const char* e = std::strchr(buf, 'e');
    const int exponent = std::atoi(e + 1);
    if (exponent >= -4 && exponent < 3) {
        std::snprintf(buf, sizeof buf, "%.*Lf", 2 - exponent, value);
        std::string text = buf;
        StripFraction(text);
        return text;
    }
    std::string mantissa(buf, static_cast<size_t>(e - buf));
    StripFraction(mantissa);
    return mantissa + "E" + std::to_string(exponent);
}
