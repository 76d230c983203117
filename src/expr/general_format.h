// The general number format written into a caller's buffer without allocating, with any number
// of significant digits: for long lists (export, grid cells) where a string per item costs.
#pragma once

#include <cstddef>

#include "real.h"

// Enough for every finite Real at up to kMaxGeneralDigits digits, sign and exponent included.
inline constexpr size_t kGeneralFormatBufferSize = 48;
inline constexpr int kMaxGeneralDigits = 20;

// Writes x with at most `digits` significant digits (1..kMaxGeneralDigits): trailing zeros
// dropped, plain notation while the value is 0.d1d2... * 10^e with -3 <= e <= digits, else
// d.ddd then E and the exponent ("1E-5", "1.5E20"). 0 and -0 give "0"; NAN, INF and -INF name
// themselves. Always a full stop. Returns the length; no terminating zero is written.
size_t FormatGeneralInto(Real x, int digits, char* buf);
