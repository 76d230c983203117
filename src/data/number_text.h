// The numbers of delimited text files: an optional sign, digits with an optional "." and an
// optional exponent (E or e, optional sign, at least one digit), read whatever the locale.
#pragma once

#include <string_view>

#include "real.h"

// False when text is empty, is not such a number or lies beyond the range of Real. A mantissa
// without digits (".", "-", "E5", ".e-2") reads as 0. Conversion is correctly rounded.
bool ParseNumberText(std::string_view text, Real& value);
