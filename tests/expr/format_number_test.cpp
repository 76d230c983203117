// Number display in its three modes, and the error messages.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "errors.h"
#include "format_number.h"

namespace {

// Checks number display against tables of a value, a number of decimals and the expected text.
// Decimals of -1 select the general format, 0 shows a whole number, and 1 to 19 give fixed
// decimals. One table samples the modes, while the larger test probes exact rounding with
// neighbouring Reals and ties. The last tests cover the decimal separator under another locale and
// the texts for error codes.
struct FormatCase {
    Real value;
    int decimals;
    const char* text;
};

TEST(FormatNumber, AllModes) {
    // The general format keeps up to 15 significant digits, drops trailing zeros and uses an
    // exponent from 1E15 upwards and for small values such as 0.00001, while 0.0001 is still
    // written out. Negative zero loses its sign. With two decimals, the whole number 5 stays "5"
    // but 2.5 becomes "2.50".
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

// The expected texts were worked out from the exact binary value of each Real with exact
// rational arithmetic (halves away from zero), independently of the C library.
constexpr Real E = 2.71828182845904523536028747135266250L;
constexpr Real PI = kPi;
// Gives the next Real towards zero, the closest value on the lower side of a tie: 0.125 with two
// decimals gives 0.13, the one below it 0.12.
Real below(Real x) {
    return std::nextafter(x, 0.0L);
}
// Aiming at 2*x moves one step away from zero for either sign. It needs a non-zero x, as zero
// would give zero back.
Real above(Real x) {
    return std::nextafter(x, 2 * x);
}

TEST(FormatNumber, FixedDecimalsAreRoundedOnceFromTheExactValue) {
    // The index is the number of decimals. Entry 0 is "2" and not "3", because a value of this
    // size is cut towards zero when no decimals are asked for. Entry 13 keeps its final zero.
    const char* const e[20] = {"2",
                               "2.7",
                               "2.72",
                               "2.718",
                               "2.7183",
                               "2.71828",
                               "2.718282",
                               "2.7182818",
                               "2.71828183",
                               "2.718281828",
                               "2.7182818285",
                               "2.71828182846",
                               "2.718281828459",
                               "2.7182818284590",
                               "2.71828182845905",
                               "2.718281828459045",
                               "2.7182818284590452",
                               "2.71828182845904524",
                               "2.718281828459045235",
                               "2.7182818284590452354"};
    // With 12 decimals the digits 589 followed by 793 round up to 590, and the zero stays.
    const char* const pi[20] = {"3",
                                "3.1",
                                "3.14",
                                "3.142",
                                "3.1416",
                                "3.14159",
                                "3.141593",
                                "3.1415927",
                                "3.14159265",
                                "3.141592654",
                                "3.1415926536",
                                "3.14159265359",
                                "3.141592653590",
                                "3.1415926535898",
                                "3.14159265358979",
                                "3.141592653589793",
                                "3.1415926535897932",
                                "3.14159265358979324",
                                "3.141592653589793239",
                                "3.1415926535897932385"};
    // The Real nearest to 1/3 differs from it only after the 19th decimal, so every fixed entry is
    // made of threes.
    const char* const third[20] = {"0",
                                   "0.3",
                                   "0.33",
                                   "0.333",
                                   "0.3333",
                                   "0.33333",
                                   "0.333333",
                                   "0.3333333",
                                   "0.33333333",
                                   "0.333333333",
                                   "0.3333333333",
                                   "0.33333333333",
                                   "0.333333333333",
                                   "0.3333333333333",
                                   "0.33333333333333",
                                   "0.333333333333333",
                                   "0.3333333333333333",
                                   "0.33333333333333333",
                                   "0.333333333333333333",
                                   "0.3333333333333333333"};
    for (int d = 0; d < 20; ++d) {
        EXPECT_EQ(FormatNumber(E, d), e[d]) << d;
        EXPECT_EQ(FormatNumber(PI, d), pi[d]) << d;
        EXPECT_EQ(FormatNumber(1.0L / 3, d), third[d]) << d;
    }
    // A literal such as 1.005L or 30.505L is stored just under the tie and so rounds down, while
    // 0.125 is exact and rounds away from zero. With 0 decimals 2.7 is cut but 3000000000.5,
    // beyond the 32-bit range, is rounded. Whole numbers drop their decimals up to 2147483646, and
    // 2147483647 keeps them. 9.9999999999999999999L is stored as exactly 10 and prints as "10",
    // whereas 0.9999999999999999999L stays below 1 and prints all its zeros with 18 decimals. A
    // negative value that rounds to zero loses its minus sign.
    const FormatCase cases[] = {
        {50000000000000000.004L, 2, "50000000000000000.00"},
        {30.505L, 2, "30.50"},
        {1.005L, 2, "1.00"},
        {0.125L, 2, "0.13"},
        {-0.125L, 2, "-0.13"},
        {0.375L, 2, "0.38"},
        {0.0625L, 3, "0.063"},
        {0x1p-20L, 19, "0.0000009536743164063"},
        {0x1p-20L, 18, "0.000000953674316406"},
        {-0x1p-20L, 19, "-0.0000009536743164063"},
        {0.5L, 0, "0"},
        {0.5L, 1, "0.5"},
        {3000000000.5L, 0, "3000000001"},
        {3000000000.5L, 1, "3000000000.5"},
        {3000000000.25L, 1, "3000000000.3"},
        {4503599627370495.5L, 0, "4503599627370496"},
        {-3000000000.5L, 0, "-3000000001"},
        {below(0.125L), 2, "0.12"},
        {above(0.125L), 2, "0.13"},
        {below(3000000000.5L), 0, "3000000000"},
        {above(3000000000.5L), 0, "3000000001"},
        {1e30L, 0, "1000000000000000000024696061952"},
        {1e30L, 2, "1000000000000000000024696061952.00"},
        {0x1p64L, 0, "18446744073709551616"},
        {0x1p64L, 3, "18446744073709551616.000"},
        {18446744073709551615.0L, 19, "18446744073709551615.0000000000000000000"},
        {1e25L, 5, "10000000000000000000000000.00000"},
        {-E, 0, "-2"},
        {-E, 5, "-2.71828"},
        {-E, 19, "-2.7182818284590452354"},
        {-0.001L, 2, "0.00"},
        {-0.005L, 2, "0.00"},
        {0.005L, 2, "0.00"},
        {-1.5L, 2, "-1.50"},
        {2147483647.0L, 0, "2147483647"},
        {2147483647.0L, 2, "2147483647.00"},
        {2147483646.0L, 2, "2147483646"},
        {9.9999999999999999999L, 19, "10"},
        {-9.9999999999999999999L, 3, "-10"},
        {0.9999999999999999999L, 18, "1.000000000000000000"},
        {0.9999999999999999999L, 19, "0.9999999999999999999"},
        {1e-19L, 19, "0.0000000000000000001"},
        {1e-19L, 18, "0.000000000000000000"},
        {5e-20L, 19, "0.0000000000000000000"},
        {4.5e-20L, 19, "0.0000000000000000000"},
        {1.0L / 7, 19, "0.1428571428571428571"},
        {123456789.123456789L, 9, "123456789.123456789"},
        {123456789.123456789L, 10, "123456789.1234567890"},
    };
    // The number of decimals is part of the failure message because several values appear in more
    // than one row.
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text)
            << static_cast<double>(c.value) << " with " << c.decimals;
}

TEST(FormatNumber, AlwaysWritesAFullStop) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // The text is copied because the pointer from setlocale may not survive the next call to it.
    const std::string saved = old ? old : "C";
    // German uses a comma as its decimal separator, so output taken straight from the C library
    // would show it. Without that locale the test would prove nothing and is skipped.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(FormatNumber(2.5L, -1), "2.5");
    EXPECT_EQ(FormatNumber(2.5L, 2), "2.50");
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // checks above do not end the test when they fail, so this line is still reached.
    std::setlocale(LC_ALL, saved.c_str());
}

// A code with no text of its own, such as 99, gives the general "Error" and not a null pointer.
// Negative codes and 0 have texts too. The macro compares characters, not addresses.
TEST(ErrorMessage, KnownAndUnknownCodes) {
    EXPECT_STREQ(ErrorMessage(1), "Error");
    EXPECT_STREQ(ErrorMessage(19), "Error");
    EXPECT_STREQ(ErrorMessage(99), "Error");
    EXPECT_STREQ(ErrorMessage(-2), "Invalid number");
    EXPECT_STREQ(ErrorMessage(0), "No error");
    EXPECT_STREQ(ErrorMessage(30), "Expressions with T are not allowed here");
}

}  // namespace
