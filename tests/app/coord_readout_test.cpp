#include "coord_readout.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

struct ReadoutCase {
    Real x, y;
    int type;
    bool degrees;
    const char* text;
};

TEST(CoordReadout, Formats) {
    const ReadoutCase cases[] = {
        {1.5, -2.25, 0, true, "X= 1.5,Y=-2.25"},
        {0, 0, 1, true, "X=   0,Y=   0"},
        {12345.678, 0.000123456, 0, false, "X=1.235e+04,Y=0.0001235"},
        {0, 2, 2, true, "R=   2,T=  90\u00B0"},
        {0, 2, 2, false, "R=   2,T=1.571"},
        {3, 4, 2, false, "R=   5,T=0.9273"},
        // Points left of the y axis get their own quadrant's angle.
        {-1, 0, 2, true, "R=   1,T= 180\u00B0"},
        {0, -1, 2, true, "R=   1,T= 270\u00B0"},
    };
    for (const ReadoutCase& c : cases)
        EXPECT_EQ(CoordinateText(c.x, c.y, c.type, c.degrees), c.text) << c.text;
}

// A comma as decimal mark would run into the comma between the two numbers.
TEST(CoordReadout, AlwaysWritesAFullStop) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(CoordinateText(1.5, -2.25, 0, false), "X= 1.5,Y=-2.25");
    EXPECT_EQ(CoordinateText(0, 2, 2, false), "R=   2,T=1.571");
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
