// The 10-byte real of status files: the x87 extended format, little-endian, built and taken
// apart arithmetically so that the bytes never depend on how the compiler lays out a Real.
#pragma once

#include <array>
#include <cstdint>

#include "real.h"

using TReal10Bytes = std::array<uint8_t, 10>;

// Exact for every finite Real; infinities keep their sign, NaNs become the quiet NaN.
TReal10Bytes EncodeReal10(Real value);
// Accepts every bit pattern: denormals and unnormals give their value, exponent 0x7FFF gives an
// infinity (significand 1.0) or a NaN.
Real DecodeReal10(const uint8_t* bytes);
