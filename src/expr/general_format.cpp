// The digits come from the C library's conversion; only the layout is decided here.
#include "general_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "c_locale.h"

namespace {

// Writes a number as short decimal text into a caller's buffer. Zero and non-finite values are
// copied as fixed words; for others the C library prints rounded scientific notation, which is
// taken apart into sign, digits and exponent and laid out again in plain or E notation. The
// returned length tells the caller where the text ends.
size_t Copy(const char* text, char* buf) {
    const size_t n = std::strlen(text);
    std::memcpy(buf, text, n);
    return n;
}

}  // namespace

size_t FormatGeneralInto(Real x, int digits, char* buf) {
    if (x == 0) return Copy("0", buf);  // also for -0: a sign on zero only confuses
    if (!std::isfinite(x)) return Copy(std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF"), buf);
    if (digits < 1) digits = 1;
    // The cap also protects mantissa, which 20 digits fill exactly.
    if (digits > kMaxGeneralDigits) digits = kMaxGeneralDigits;

    // -d.ddd...e+NNNN: the digits rounded by the library.
    char e[kGeneralFormatBufferSize];
    {
        // The parse below looks for a full stop; with a locale's comma it would skip the digit
        // loop and read fraction digits as the exponent.
        ScopedCLocale c;
        std::snprintf(e, sizeof e, "%.*Le", digits - 1, x);
    }
    const bool negative = e[0] == '-';
    const char* p = e + (negative ? 1 : 0);
    char mantissa[kMaxGeneralDigits];
    size_t count = 0;
    mantissa[count++] = *p++;
    if (*p == '.')
        for (++p; *p != 'e'; ++p) mantissa[count++] = *p;
    // Read after rounding, so a carry is already included: 999.96 at 4 digits prints as 1.000e+03
    // and comes out as 1000.
    const int exp10 = std::atoi(p + 1);
    while (count > 1 && mantissa[count - 1] == '0') --count;

    char* out = buf;
    if (negative) *out++ = '-';
    const int e1 = exp10 + 1;  // value = 0.d1d2... * 10^e1
    if (e1 >= -3 && e1 <= digits) {
        if (e1 <= 0) {
            *out++ = '0';
            *out++ = '.';
            // For 0.00015, exp10 is -4 and e1 is -3, so three zeros precede the digits 15.
            for (int i = 0; i < -e1; ++i) *out++ = '0';
            std::memcpy(out, mantissa, count);
            out += count;
        } else if (static_cast<size_t>(e1) >= count) {
            std::memcpy(out, mantissa, count);
            out += count;
            // 1500 leaves the digits 15 with e1 = 4, so two zeros fill the places up to the units.
            for (size_t i = count; i < static_cast<size_t>(e1); ++i) *out++ = '0';
        } else {
            std::memcpy(out, mantissa, static_cast<size_t>(e1));
            out += e1;
            *out++ = '.';
            std::memcpy(out, mantissa + e1, count - static_cast<size_t>(e1));
            out += count - static_cast<size_t>(e1);
        }
    } else {
        *out++ = mantissa[0];
        if (count > 1) {
            *out++ = '.';
            std::memcpy(out, mantissa + 1, count - 1);
            out += count - 1;
        }
        *out++ = 'E';
        out += std::snprintf(out, 8, "%d", exp10);
    }
    return static_cast<size_t>(out - buf);
}
