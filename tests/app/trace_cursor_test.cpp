// Where the trace and the point commands of Calculate start on each graph type.
#include <gtest/gtest.h>

#include "trace_cursor.h"
#include "window_settings.h"

namespace {

TEST(TraceStart, IsTheMiddleOfXOrTheStartOfTheCurvesRange) {
    TWindowSettings w;
    w.XMin = -3;
    w.XMax = 5;
    w.TMin = -1;
    w.ThetaMin = 0.5L;
    const struct {
        TGraphType type;
        Real start;
    } cases[] = {{kCartesianGraph, 1}, {kParametricGraph, -1}, {kPolarGraph, 0.5L}};
    for (const auto& c : cases) EXPECT_EQ(StartParam(c.type, w), c.start) << int(c.type);
}

}  // namespace
