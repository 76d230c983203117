// Values, slopes and integrals against references computed with 40-digit arithmetic, the
// points of parametric and polar curves, and the table of values.
#include <gtest/gtest.h>

#include "curve_fixture.h"
#include "curve_values.h"
#include "derivative.h"
#include "format_number.h"
#include "integral.h"
#include "value_table.h"

namespace {

// Checks SlopeAt, ValueAt and Integrate against reference values or refusal sentences, then the
// points and slopes of parametric and polar curves, and last the cells of a value table.
// Expressions are parsed by Curve and, except in the table, wrapped in a TCurveFunction for the
// variable they use, x or t. Degrees is shared state: the tests that parse in degree mode set it
// back to false, so later code starts in radians.
TEST(Slope, IsExactToRoundingWhereTheCurveIsSmooth) {
    const struct {
        const char* expr;
        Real x;
        bool degrees;
        const char* slope;
    } cases[] = {
        {"sin(x^2)", 1.5L, false, "-1.884520868168217266740167"},
        {"exp(sin x)", 2, false, "-1.033116867995834531989815"},
        {"ln(1+x^2)", 3, false, "0.6"},
        {"sqrt x", 2, false, "0.3535533905932737622004222"},
        {"arctan(x)/x", 0.5L, false, "-0.2545904360032244648570249"},
        {"x^x", 2, false, "6.772588722239781237668928"},
        {"3 rt (x^2+1)", 2, false, "0.4559935857804525304941624"},
        {"round x", 0.3L, false, "0"},
        // per degree, as the graph is drawn
        {"sin x", 30, true, "0.01511499470195181542161732"},
        {"arcsin x", 0.5L, true, "66.15946745061504594135918"},
    };
    for (const auto& c : cases) {
        ExprPtr e = Curve(c.expr, c.degrees);
        TCurveFunction f(*e, VariableX());
        const TAnalysisResult r = SlopeAt(f, c.x);
        ASSERT_TRUE(r.Ok) << c.expr << ": " << r.Message;
        const Real want = Ref(c.slope);
        // Absolute below 1 and relative above it, so the slope 0 of round x is held to 1e-17 and
        // the slope 66.159 of arcsin x in degrees to about 6.6e-16.
        EXPECT_LE(std::fabs(r.Value - want), 1e-17L * std::fmax(std::fabs(want), 1.0L)) << c.expr;
    }
    // The last two rows work in degrees; without this the angle mode could carry over into the
    // tests that follow.
    Degrees = false;
}

// Two refusals are kept apart. Where the curve has no value, as 1/x at 0, the sentence says it is
// not defined; where it has a value but no usable slope, as abs x at its corner or round x at its
// jump at 0.5, it says there is no derivative. x! is refused at 3 although it has the value 6
// there.
TEST(Slope, IsRefusedWhereTheCurveHasNone) {
    const struct {
        const char* expr;
        Real x;
        const char* message;
    } cases[] = {
        {"sqrt x", 0, "The function has no derivative at x = 0"},
        {"abs x", 0, "The function has no derivative at x = 0"},
        {"abs(x-1)", 1, "The function has no derivative at x = 1"},
        {"round x", 0.5L, "The function has no derivative at x = 0.5"},
        {"x!", 3, "The function has no derivative at x = 3"},
        {"1/x", 0, "The function is not defined at x = 0"},
        {"ln x", -1, "The function is not defined at x = -1"},
    };
    for (const auto& c : cases) {
        ExprPtr e = Curve(c.expr);
        TCurveFunction f(*e, VariableX());
        const TAnalysisResult r = SlopeAt(f, c.x);
        EXPECT_FALSE(r.Ok) << c.expr << " gave " << FormatNumber(r.Value, -1);
        EXPECT_EQ(r.Message, c.message);
    }
}

TEST(Value, IsTheCurveAtX) {
    ExprPtr e = Curve("x^2+1");
    TCurveFunction f(*e, VariableX());
    const TAnalysisResult r = ValueAt(f, 3);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Y, 10);
    ExprPtr g = Curve("1/x");
    TCurveFunction fg(*g, VariableX());
    EXPECT_EQ(ValueAt(fg, 0).Message, "The function is not defined at x = 0");
}

// Reversed bounds change the sign: x^2 from 0 to 1 gives 1/3 and from 1 to 0 gives -1/3. The range
// also takes in corners and ends where the curve is infinite but the area finite, such as 1/sqrt x
// from 0 to 1 with area 2.
TEST(Integral, ConvergesToOnePartInTenToTheFifteen) {
    const struct {
        const char* expr;
        Real a, b;
        const char* value;
    } cases[] = {
        {"exp(-x^2)", -5, 2 * kPi, "1.77245385090415348846895"},
        {"sin x", 0, 1, "0.4596976941318602825990634"},
        {"1/(1+x^2)", 0, 1, "0.7853981633974483096156608"},
        {"x^2", 0, 1, "0.3333333333333333333333333"},
        {"x^2", 1, 0, "-0.3333333333333333333333333"},
        {"sin x", 0, 2 * kPi, "0"},
        // corners inside
        {"abs x", -1, 2, "2.5"},
        {"abs(x-0.3)", -1, 2, "2.29"},
        {"sqrt(1-x^2)", -1, 1, "1.570796326794896619231322"},
        // integrable singularities at an end
        {"1/sqrt x", 0, 1, "2"},
        {"ln x", 0, 1, "-1"},
        {"x^(-1/3)", 0, 8, "6"},
    };
    for (const auto& c : cases) {
        ExprPtr e = Curve(c.expr);
        TCurveFunction f(*e, VariableX());
        const TAnalysisResult r = Integrate(f, c.a, c.b);
        ASSERT_TRUE(r.Ok) << c.expr << ": " << r.Message;
        const Real want = Ref(c.value);
        // A relative error means nothing against a reference of 0, so sin x over a full period
        // must come out as exactly 0 and not as a small rounding remainder.
        if (want == 0)
            EXPECT_EQ(r.Value, 0) << c.expr;
        else
            EXPECT_LE(RelativeError(r.Value, want), 1e-15L) << c.expr;
    }
}

// A divergent integral and a point without a value give different sentences. 1/x from 0 to 1 fails
// to converge, while 1/x from -1 to 1 is refused at x = 0, the middle of the range.
TEST(Integral, IsRefusedWhenItCannotConverge) {
    const struct {
        const char* expr;
        Real a, b;
        const char* message;
    } cases[] = {
        {"1/x", 0, 1, "The integral does not converge between 0 and 1"},
        {"1/x^2", 0, 1, "The integral does not converge between 0 and 1"},
        {"tan x", 1, 4, "The integral does not converge between 1 and 4"},
        {"1/x", -1, 1, "The function is not defined at x = 0"},
    };
    for (const auto& c : cases) {
        ExprPtr e = Curve(c.expr);
        TCurveFunction f(*e, VariableX());
        const TAnalysisResult r = Integrate(f, c.a, c.b);
        EXPECT_FALSE(r.Ok) << c.expr << " gave " << FormatNumber(r.Value, -1);
        EXPECT_EQ(r.Message, c.message) << c.expr;
        // A divergent integral must give up within the limit and not go on refining.
        EXPECT_LE(r.Evaluations, kEvaluationBudget);
    }
    // Failing somewhere inside: refused at the first node that fails.
    ExprPtr e = Curve("sqrt x");
    TCurveFunction f(*e, VariableX());
    const TAnalysisResult r = Integrate(f, -1, 1);
    EXPECT_FALSE(r.Ok);
    // rfind with position 0 tests for a prefix. The text stops after the minus sign, so any
    // negative x passes and the test does not depend on where the integration places its nodes.
    EXPECT_EQ(r.Message.rfind("The function is not defined at x = -", 0), 0u) << r.Message;
}

// The first curve is the ellipse x = cos t, y = 2 sin t. At t = pi/4, dx/dt is -0.7071 and dy/dt
// is 1.4142, so dy/dx is their quotient, -2.
TEST(CurvePoints, ParametricAndPolar) {
    ExprPtr x = Curve("cos t"), y = Curve("2 sin t");
    TCurveFunction fx(*x, VariableT()), fy(*y, VariableT());
    const Real t = kPi / 4;
    TCurvePoint p = ParametricPointAt(fx, fy, t);
    ASSERT_TRUE(p.Ok && p.HasDyDx);
    EXPECT_LE(std::fabs(p.X - std::cos(t)), 4 * LDBL_EPSILON);
    EXPECT_LE(std::fabs(p.DxDt + std::sin(t)), 4 * LDBL_EPSILON);
    EXPECT_LE(std::fabs(p.DyDt - 2 * std::cos(t)), 4 * LDBL_EPSILON);
    EXPECT_LE(std::fabs(p.DyDx + 2), 8 * LDBL_EPSILON);
    // At t = 0 the tangent of the ellipse is vertical.
    p = ParametricPointAt(fx, fy, 0);
    // HasSlopes and HasDyDx are separate: at t = 0, dx/dt is 0 and dy/dt is 2, so both slopes
    // exist but their quotient does not.
    ASSERT_TRUE(p.Ok && p.HasSlopes);
    EXPECT_FALSE(p.HasDyDx);
    EXPECT_EQ(p.SlopeMessage, "The tangent is vertical at t = 0");

    // r = t at t = pi/2: the point (0, pi/2), dx/dt = -pi/2, dy/dt = 1.
    ExprPtr r = Curve("t");
    TCurveFunction fr(*r, VariableT());
    p = PolarPointAt(fr, kPi / 2, false);
    ASSERT_TRUE(p.Ok && p.HasDyDx);
    EXPECT_LE(std::fabs(p.Y - kPi / 2), 4 * LDBL_EPSILON);
    EXPECT_LE(std::fabs(p.DxDt + kPi / 2), 4 * LDBL_EPSILON);
    EXPECT_LE(std::fabs(p.DyDt - 1), 4 * LDBL_EPSILON);
    // dy/dx is 1 divided by -pi/2, which is -2/pi.
    EXPECT_LE(std::fabs(p.DyDx + 2 / kPi), 8 * LDBL_EPSILON);

    // In degrees, r = 2 at t = 180: slopes per degree.
    ExprPtr two = Curve("2", true);
    TCurveFunction f2(*two, VariableT());
    p = PolarPointAt(f2, 180, true);
    ASSERT_TRUE(p.Ok);
    EXPECT_LE(std::fabs(p.X + 2), 4 * LDBL_EPSILON);
    // The point is (-2, 0). Per radian dy/dt would be 2 cos 180° = -2; per degree it is that times
    // pi/180, about -0.0349.
    EXPECT_LE(std::fabs(p.DyDt + 2 * kPi / 180), 4 * LDBL_EPSILON);
    // Back to radians before the next curve is parsed and evaluated.
    Degrees = false;

    ExprPtr bad = Curve("1/t");
    TCurveFunction fb(*bad, VariableT());
    p = PolarPointAt(fb, 0, false);
    EXPECT_FALSE(p.Ok);
    EXPECT_EQ(p.Message, "The function is not defined at t = 0");
}

}  // namespace

namespace {

// Row n stands for x = Start + n * Step, so with -1 and 0.5 row 2 is x = 0 and row 3 is x = 0.5.
// Column 0 shows x, and a list-valued expression takes one column per item.
TEST(ValueTable, ComputesTheRowsAskedForWithErrorsInCells) {
    ExprPtr inv = Curve("1/x"), list = Curve("(1,2)*x");
    TValueTable table;
    table.Start = -1;
    table.Step = 0.5L;
    AddColumns(table, inv.get(), "Y1");
    AddColumns(table, list.get(), "Y2");
    ASSERT_EQ(table.ColumnCount(), 4);
    // Columns leaves out the x column that Cell counts: Columns[1] is cell column 2.
    EXPECT_EQ(table.Columns[1].Title, "Y2[1]");
    EXPECT_EQ(table.Columns[2].Title, "Y2[2]");
    EXPECT_EQ(table.Cell(0, 0), "-1");
    // Row 2 is x = 0, where 1/x fails; the cell shows the reason and the other cells stay usable.
    EXPECT_EQ(table.Cell(2, 1), "Division by zero");
    EXPECT_EQ(table.Cell(3, 1), "2");
    EXPECT_EQ(table.Cell(3, 3), "1");
    // No ends: far rows either way.
    EXPECT_EQ(table.Cell(-1000000, 0), "-500001");
    // The row number does not fit in 32 bits: -1 + 4000000000 * 0.5 = 1999999999.
    EXPECT_EQ(table.Cell(4000000000LL, 2), "1999999999");
    Real v = 0;
    // Value reports by its return value whether the cell holds a number. Row 1 is x = -0.5, and
    // the second item gives 2 * -0.5 = -1.
    EXPECT_FALSE(table.Value(2, 1, v));
    EXPECT_TRUE(table.Value(1, 3, v));
    EXPECT_EQ(v, -1);
}

}  // namespace
