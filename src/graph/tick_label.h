// The text of a tick label: the value to 3 significant digits, plain for 0.0001 <= |v| < 1000
// (after rounding) and 0, otherwise scientific as 1.5E3 or 5E-5, without trailing zeros.
#pragma once

#include <string>

#include "real.h"

std::string FormatTickLabel(Real value);
