// Display forms of numbers: FormatNumber under the current Decimals, and the general format
// ("%g": 15 significant digits, plain for exponents -3..15, else 1.5E20 / 1E-5).
#pragma once

#include <string>

#include "real.h"

std::string FormatGeneral(Real x);
std::string FormatNumber(Real x, int decimals);
std::string FormatNumber(Real x);  // with the current Decimals
