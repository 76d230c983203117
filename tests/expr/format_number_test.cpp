// Number display in its three modes, and the error messages.
#include <gtest/gtest.h>

#include <clocale>

#include "errors.h"
#include "format_number.h"

namespace {

struct FormatCase {
    Real value;
    int decimals;
    const char* text;
};

TEST(FormatNumber, AllModes) {
    const FormatCase cases[] = {
        {1.0L / 3, -1, "0.333333333333333"},
        {0.00001L, -1, "1E-5"},
        {0.0001L, -1, "0.0001"},
        {1e15L, -1, "1E15"},
        {999999999999999.0L, -1, "999999999999999"},
        {1.5e20L, -1, "1.5E20"},
        {-2.5L, -1, "-2.5"},
        {0, -1, "0"},
        {-0.0L, -1, "0"},
        {123456.789L, -1, "123456.789"},
        {1.23456789012345678e-10L, -1, "1.23456789012346E-10"},
        {9.99999999999999999e14L, -1, "1E15"},  // rounding carries into the exponent
        {2.7L, 0, "2"},
        {-2.7L, 0, "-2"},
        {3e9L, 0, "3000000000"},
        {5, 2, "5"},
        {2.5L, 2, "2.50"},
        {-1.5L, 2, "-1.50"},
        {3e9L + 0.5L, 2, "3000000000.50"},
        {0.125L, 2, "0.13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << static_cast<double>(c.value);
}

TEST(FormatNumber, AlwaysWritesAFullStop) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(FormatNumber(2.5L, -1), "2.5");
    EXPECT_EQ(FormatNumber(2.5L, 2), "2.50");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(ErrorMessage, KnownAndUnknownCodes) {
    EXPECT_STREQ(ErrorMessage(1), "Error");
    EXPECT_STREQ(ErrorMessage(19), "Error");
    EXPECT_STREQ(ErrorMessage(99), "Error");
    EXPECT_STREQ(ErrorMessage(-2), "Invalid number");
    EXPECT_STREQ(ErrorMessage(0), "No error");
    EXPECT_STREQ(ErrorMessage(30), "Expressions with T are not allowed here");
}

}  // namespace
