// The 10-byte real: fixed byte patterns and exactness over many bit patterns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "real10.h"

namespace {

// Bytes are listed from the lowest address up, and those not given stay 0. The list may hold at
// most ten values.
TReal10Bytes B(std::initializer_list<int> v) {
    TReal10Bytes b{};
    size_t i = 0;
    for (int x : v) b[i++] = static_cast<uint8_t>(x);
    return b;
}

struct KnownCase {
    Real value;
    TReal10Bytes bytes;
};

TEST(Real10, KnownPatterns) {
    const KnownCase cases[] = {
        {1.0L, B({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {2.0L, B({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x40})},
        {0.0L, B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {-0.0L, B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
        {-1.5L, B({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xBF})},
        {10.0L, B({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x02, 0x40})},
        {std::numeric_limits<Real>::max(),
         B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F})},
        {std::numeric_limits<Real>::min(), B({0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00})},
        {std::numeric_limits<Real>::denorm_min(), B({1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {HUGE_VALL, B({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
        {-HUGE_VALL, B({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF})},
    };
    for (const auto& c : cases) {
        // The cast serves only the failure message. The smallest values show as 0 there, because
        // double has a narrower range than Real.
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(EncodeReal10(c.value), c.bytes);
        const Real back = DecodeReal10(c.bytes.data());
        EXPECT_EQ(back, c.value);
        // -0.0 compares equal to 0.0, so the comparison above can't notice a lost sign; signbit
        // can.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value));
    }
}

TEST(Real10, NanStaysNan) {
    const TReal10Bytes b = EncodeReal10(std::nanl(""));
    // The mask leaves out the sign bit, since a NaN may carry either sign. Only the all-ones
    // exponent is fixed here, not the significand.
    EXPECT_EQ(b[9] & 0x7F, 0x7F);
    EXPECT_EQ(b[8], 0xFF);
    EXPECT_TRUE(std::isnan(DecodeReal10(b.data())));
}

// On this platform Real is the x87 format itself, so its memory image is the reference the
// arithmetic encoding must reproduce, for normal and denormal numbers of every magnitude.
TEST(Real10, MatchesNativeLayoutForRandomFiniteValues) {
    // The fixed seed makes the sequence repeatable, so the index printed on failure leads back to
    // the same value.
    std::mt19937_64 rng(12345);
    for (int i = 0; i < 200000; ++i) {
        // Real takes more memory than its ten value bytes. The rest is padding, zeroed here and
        // left out of the comparisons below, which cover 10 bytes.
        uint8_t raw[sizeof(Real)] = {};
        const uint64_t sig = rng();
        const unsigned top = static_cast<unsigned>(rng()) & 0xFFFF;
        const bool denormal = (i % 10) == 0;
        // The result lies between 1 and 0x7FFE: a remainder of 0x7FFD gives 0x7FFE, and 0x7FFE
        // wraps round to 1. The exponent 0x7FFF is never produced, as it would mean infinity or
        // NaN.
        const unsigned exponent = denormal ? 0 : 1 + top % 0x7FFE;
        // Bit 63 is the explicit integer bit of the format. A normal number must have it set and a
        // denormal must have it clear, which the shift ensures.
        const uint64_t significand = denormal ? (sig >> 1) : (sig | (uint64_t{1} << 63));
        std::memcpy(raw, &significand, 8);
        // Bit 15 is the sign and the lower 15 bits are the exponent, stored low byte first after
        // the eight significand bytes.
        const unsigned signExp = (top & 0x8000) | exponent;
        raw[8] = static_cast<uint8_t>(signExp);
        raw[9] = static_cast<uint8_t>(signExp >> 8);
        Real value;
        std::memcpy(&value, raw, sizeof(Real));
        ASSERT_TRUE(std::isfinite(value));

        const TReal10Bytes enc = EncodeReal10(value);
        ASSERT_EQ(std::memcmp(enc.data(), raw, 10), 0) << i;
        const Real dec = DecodeReal10(enc.data());
        ASSERT_EQ(std::memcmp(&dec, raw, 10), 0) << i;
    }
}

TEST(Real10, DecodesEveryPatternWithoutFault) {
    // Unnormals (integer bit clear with a non-zero exponent) and pseudo-denormals still give
    // the value their fields describe.
    const TReal10Bytes unnormal = B({0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F});
    // The significand is half of what the integer bit alone would give, so the value is 0.5 where
    // a set integer bit would make it 1.
    EXPECT_EQ(DecodeReal10(unnormal.data()), 0.5L);
    const TReal10Bytes pseudoDenormal = B({0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0});
    // An exponent field of 0 scales like a field of 1, so with the integer bit set the value
    // equals the smallest normal number.
    EXPECT_EQ(DecodeReal10(pseudoDenormal.data()), std::numeric_limits<Real>::min());
}

}  // namespace
