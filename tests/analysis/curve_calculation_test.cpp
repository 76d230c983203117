// The one dispatch of the seven calculations: each command reaches its routine with the
// bounds in the right places, and an intersection without a second curve is refused.
#include <gtest/gtest.h>

#include "curve_calculation.h"
#include "curve_fixture.h"

namespace {

TEST(CurveCalculation, EachCommandGivesItsAnswer) {
    ExprPtr e = Curve("x^2-1");
    ExprPtr line = Curve("x+1");
    const struct {
        TCalcCommand command;
        Real a, b;
        Real x, y, value;  // the answer; value only for the slope and the integral
    } cases[] = {
        {TCalcCommand::Value, 2, 0, 2, 3, 0},
        {TCalcCommand::Zero, 0, 3, 1, 0, 0},
        {TCalcCommand::Minimum, -2, 3, 0, -1, 0},
        {TCalcCommand::Maximum, -1, 3, 3, 8, 0},
        {TCalcCommand::Intersection, 0.5L, 3, 2, 3, 0},
        {TCalcCommand::Slope, 1.5L, 0, 1.5L, 1.25L, 3},
        {TCalcCommand::Integral, 0, 3, 0, 0, 6},
    };
    for (const auto& c : cases) {
        TCurveFunction f(*e, VariableX());
        TCurveFunction g(*line, VariableX());
        const TAnalysisResult r = CalculateOnCurve(c.command, f, &g, c.a, c.b);
        const int k = static_cast<int>(c.command);
        ASSERT_TRUE(r.Ok) << k << ": " << r.Message;
        if (c.command == TCalcCommand::Integral) {
            EXPECT_LE(RelativeError(r.Value, c.value), 1e-15L) << k;
            continue;
        }
        EXPECT_LE(std::fabs(r.X - c.x), 1e-9L) << k;
        EXPECT_LE(std::fabs(r.Y - c.y), 1e-9L) << k;
        if (c.command == TCalcCommand::Slope) {
            EXPECT_LE(std::fabs(r.Value - c.value), 1e-15L) << k;
        }
    }
}

TEST(CurveCalculation, IntersectionNeedsASecondCurve) {
    ExprPtr e = Curve("x");
    TCurveFunction f(*e, VariableX());
    const TAnalysisResult r = CalculateOnCurve(TCalcCommand::Intersection, f, nullptr, 0, 1);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, "There is no other graph to intersect with");
}

}  // namespace
