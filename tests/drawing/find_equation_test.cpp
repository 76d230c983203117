// Find Equation: the texts of the equations, the vertical line, and the order in which the
// selected lines become graphs.
#include <gtest/gtest.h>

#include "drawing_objects.h"
#include "find_equation.h"

namespace {

// The slope is (y2 - y1) / (x2 - x1) and the intercept is the value at x = 0. From (0, -2) to (1,
// -1.5) that gives 0.5 and -2, written "0.5x + -2" with the plus kept. A zero intercept and a
// slope of 1 are dropped, but slopes of 0 and -1 are written out.
TEST(FindEquation, TheTextIsTheSlopeAndTheInterceptInTheGeneralFormat) {
    const struct {
        Real x1, y1, x2, y2;
        const char* text;
    } cases[] = {
        {0, 0, 2, 1, "0.5x"},
        {0, 1, 1, 2, "x + 1"},
        {0, -2, 1, -1.5L, "0.5x + -2"},
        {2, 1, 0, 0, "0.5x"},
        {0, 0, 1, 1, "x"},
        {0, 3, 1, 3, "0x + 3"},
        {0, 0, 1, -1, "-1x"},
        {0, 0, 3, 1, "0.333333333333333x"},
        {1, 0, 2, 1e20L, "1E20x + -1E20"},
    };
    for (const auto& c : cases) {
        std::string text;
        ASSERT_TRUE(LineEquationText(c.x1, c.y1, c.x2, c.y2, text)) << c.text;
        EXPECT_EQ(text, c.text);
    }
    // A vertical line has no slope, so the call returns false and must leave the caller's string
    // as it was.
    std::string text = "kept";
    EXPECT_FALSE(LineEquationText(2, 0, 2, 5, text));
    EXPECT_EQ(text, "kept");
    EXPECT_STREQ(kVerticalLineMessage, "No equation for a vertical line");
}

// Sets the world ends directly, so no view is needed. Each call puts its line beneath the earlier
// ones.
TDrawingLine& Line(TDrawingObjects& objects, Real x1, Real y1, Real x2, Real y2) {
    TDrawingLine& line = objects.AddLine();
    line.WorldX1 = x1;
    line.WorldY1 = y1;
    line.WorldX2 = x2;
    line.WorldY2 = y2;
    line.SetSelected(true);
    return line;
}

// The selected lines from the bottom up are bottom, vertical, first. The run graphs "x + 1", then
// stops at the vertical line and returns false.
TEST(FindEquation, SelectedLinesGoBottomFirstAndAVerticalLineStopsTheRest) {
    TDrawingObjects objects;
    TDrawingLine& first = Line(objects, 0, 0, 2, 1);  // new lines go to the bottom
    TDrawingLine& vertical = Line(objects, 1, 0, 1, 1);
    TDrawingLine& bottom = Line(objects, 0, 1, 1, 2);
    TDrawingLine& unselected = Line(objects, 0, 0, 1, 3);
    unselected.SetSelected(false);
    first.GraphTypes = kPolarGraph;
    bottom.GraphTypes = kAllGraphTypes;
    vertical.GraphTypes = kParametricGraph;
    // A selected text box must be passed over without stopping the run.
    objects.AddTextBox().SetSelected(true);
    std::vector<std::string> graphed;
    const auto graph = [&](const std::string& text) { graphed.push_back(text); };
    EXPECT_FALSE(FindEquations(objects, graph));
    EXPECT_EQ(graphed, std::vector<std::string>{"x + 1"});
    // A line shown in all graph types keeps that setting, while a line of another single type is
    // switched to Cartesian.
    EXPECT_EQ(bottom.GraphTypes, kAllGraphTypes);
    EXPECT_EQ(vertical.GraphTypes, kCartesianGraph) << "changed before the message";
    EXPECT_EQ(first.GraphTypes, kPolarGraph) << "not reached";

    vertical.SetSelected(false);
    graphed.clear();
    EXPECT_TRUE(FindEquations(objects, graph));
    EXPECT_EQ(graphed, (std::vector<std::string>{"x + 1", "0.5x"}));
    EXPECT_EQ(first.GraphTypes, kCartesianGraph);
}

}  // namespace
