// Encoding of reals into the x87 extended layout: 64-bit significand with explicit integer bit,
// 15-bit exponent biased by 16383, sign in the top bit.
#include "real10.h"

#include <cmath>

namespace {

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;
constexpr uint64_t kIntegerBit = uint64_t{1} << 63;

TReal10Bytes Pack(uint64_t significand, unsigned exponentAndSign) {
    TReal10Bytes out{};
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(significand >> (8 * i));
    out[8] = static_cast<uint8_t>(exponentAndSign & 0xFF);
    out[9] = static_cast<uint8_t>(exponentAndSign >> 8);
    return out;
}

}  // namespace

TReal10Bytes EncodeReal10(Real value) {
    const unsigned sign = std::signbit(value) ? 0x8000u : 0u;
    if (std::isnan(value)) return Pack(kIntegerBit | (kIntegerBit >> 1), sign | kMaxExponent);
    if (std::isinf(value)) return Pack(kIntegerBit, sign | kMaxExponent);
    if (value == 0) return Pack(0, sign);

    const Real magnitude = std::fabs(value);
    int exp2 = 0;
    const Real fraction = std::frexp(magnitude, &exp2);  // magnitude = fraction * 2^exp2
    int biased = exp2 - 1 + kBias;                       // fraction in [0.5, 1): integer bit
    uint64_t significand = 0;
    if (biased >= 1) {
        // fraction * 2^64 is an integer below 2^64 because Real has a 64-bit significand.
        significand = static_cast<uint64_t>(std::ldexp(fraction, 64));
    } else {
        // Denormal: stored with exponent field 0, meaning 2^(1 - bias), and no integer bit.
        significand = static_cast<uint64_t>(std::ldexp(magnitude, kBias - 1 + 63));
        biased = 0;
    }
    return Pack(significand, sign | static_cast<unsigned>(biased));
}

Real DecodeReal10(const uint8_t* bytes) {
    uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) significand = (significand << 8) | bytes[i];
    const unsigned top = static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
    const bool negative = (top & 0x8000u) != 0;
    const int biased = static_cast<int>(top & 0x7FFFu);

    Real magnitude;
    if (biased == kMaxExponent) {
        magnitude = (significand << 1) == 0 ? HUGE_VALL : std::nanl("");
    } else {
        // The value of every other pattern is significand * 2^(e - bias - 63), where a zero
        // exponent field stands for the denormal exponent 1.
        const int e = biased == 0 ? 1 : biased;
        magnitude = std::ldexp(static_cast<Real>(significand), e - kBias - 63);
    }
    return negative ? -magnitude : magnitude;
}
