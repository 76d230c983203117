// The number syntax of delimited text files and its correctly rounded conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "number_text.h"

namespace {

// Holds ParseNumberText to three kinds of evidence: a table of texts with their exact long double
// values, a list of texts it must refuse, and 200000 generated texts compared with strtold. The
// tests share no state, and the generator has a fixed seed, so a failing text turns up again on
// the next run.
TEST(NumberTextTest, AcceptedForms) {
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        {"0", 0},          {"12", 12},
        {"-3", -3},        {"+4.5", 4.5},
        {"1.", 1},         {".25", 0.25},
        {"1e3", 1000},     {"2E-2", 0.02L},
        {"-1.5e+2", -150}, {".", 0},
        {"-", 0},          {"E5", 0},
        {".e-2", 0},       {"007", 7},
        {"0.000", 0},      {"1e-4940", 1e-4940L},  // a denormal, not a fault
    };
    for (const Case& c : cases) {
        // None of the expected values is -99, so a parser that returns true without storing a
        // value still fails the comparison.
        long double v = -99;
        EXPECT_TRUE(ParseNumberText(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(NumberTextTest, RefusedForms) {
    for (const char* text : {"", "x", "1x", "1e", "1e+", "--1", "1.2.3", "0x10", "inf", "nan",
                             "1,5", "e", "1e5.5", "1e99999", "-1e5000"}) {
        long double v = 7;
        EXPECT_FALSE(ParseNumberText(text, v)) << text;
    }
}

TEST(NumberTextTest, SameAsStrtoldEverywhere) {
    std::mt19937_64 gen(42);
    char buf[64];
    for (int i = 0; i < 200000; ++i) {
        // The random shift varies the length of m; without it nearly every m would have 19 or 20
        // digits.
        const unsigned long long m = gen() >> (gen() % 64);
        const int digits = static_cast<int>(gen() % 22);
        const int exp = static_cast<int>(gen() % 80) - 40;
        switch (i % 3) {
            case 0:
                std::snprintf(buf, sizeof buf, "%llue%d", m, exp);
                break;
            case 1:
                std::snprintf(buf, sizeof buf, "%.*Le", digits,
                              static_cast<long double>(m) * 1e-9L);
                break;
            default:
                // Both parts come from the same m: 1234567 gives "-34567.1234567".
                std::snprintf(buf, sizeof buf, "-%llu.%llu", m % 100000, m);
                break;
        }
        long double v = 0;
        ASSERT_TRUE(ParseNumberText(buf, v)) << buf;
        EXPECT_EQ(v, std::strtold(buf, nullptr)) << buf;
    }
}

}  // namespace
