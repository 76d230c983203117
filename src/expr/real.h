// The one number type of Quorvane: every value, list item, coordinate and setting is a Real.
// It must be the x87 80-bit extended format; several limits (factorial 1754, file layout) rely on
// it.
#pragma once

#include <cfloat>

using Real = long double;

static_assert(sizeof(Real) >= 10 && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "Real must be the x87 80-bit extended-precision format");

inline constexpr Real kPi = 3.1415926535897932385L;
