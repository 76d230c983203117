// The general format at other digit counts than the display's 15: the plain range grows and
// shrinks with the digits, the rest of the layout stays.
#include <gtest/gtest.h>

#include <string>

#include "general_format.h"

namespace {

std::string General(Real x, int digits) {
    char buf[kGeneralFormatBufferSize];
    return std::string(buf, FormatGeneralInto(x, digits, buf));
}

TEST(GeneralFormat, DigitsDecideRoundingAndThePlainRange) {
    struct Case {
        Real value;
        int digits;
        const char* text;
    } cases[] = {
        {1.0L / 3, 8, "0.33333333"},
        {123456789.0L, 8, "1.2345679E8"},
        {12345678.0L, 8, "12345678"},
        {99999999.5L, 8, "1E8"},
        {0.00012345678912L, 8, "0.00012345679"},
        {0.000012345L, 8, "1.2345E-5"},
        {-2.5L, 8, "-2.5"},
        {1e15L, 15, "1E15"},
        {123456789012345.0L, 15, "123456789012345"},
        {2.0L / 3, 1, "0.7"},
        {12.0L, 1, "1E1"},
        {1.0L / 3, 20, "0.33333333333333333334"},
        {-1.18973149535723176502e4932L, 20, "-1.189731495357231765E4932"},
        {3.64519953188247460253e-4951L, 20, "3.6451995318824746025E-4951"},
    };
    for (const Case& c : cases) EXPECT_EQ(General(c.value, c.digits), c.text) << c.text;
}

}  // namespace
