// The report lines, the conversion of the exponential and power fits, and the graphed equation.
#include <gtest/gtest.h>

#include <cmath>

#include "errors.h"
#include "graphed_equation.h"
#include "list_fixture.h"
#include "regression_report.h"

namespace {

using Lines = std::vector<std::string>;

class RegressionReportTest : public ListTest {};

TEST_F(RegressionReportTest, LinearFitOnRowNumbers) {
    TRowNumbersDataList rows;
    TRegress r(-1, TRegressionType::Linear, -1);
    r.XList = &rows;
    r.YList = List("Y1", {2, 4, 6});
    r.Calculate();
    // The order is Calculate, then conversion, then report. For a linear fit the conversion
    // changes nothing, but callers can run it for any model.
    ConvertFittedCoefficients(r);
    EXPECT_EQ(RegressionCaption(r.RegressionType), "Linear Regression");
    // With -1 decimals a number is written with as many digits as it needs; 2 decimals would turn
    // 1.5 into 1.50.
    EXPECT_EQ(RegressionReportLines(r, -1),
              (Lines{"X-Values: Row Numbers\tY-Values: Y1", "y = ax + b", "a = 2", "b = 0", " ",
                     "R Squared = 1", "r = 1", "SumXY = 28"}));
    EXPECT_EQ(GraphedEquationText(r.RegressionType, r.Coefficients), "2x");
}

TEST_F(RegressionReportTest, OtherModelsLines) {
    // The results are set by hand and Calculate is not called, so the empty lists supply only
    // their names to the first line.
    TRegress q(-1, TRegressionType::Quadratic, -1);
    q.XList = List("A", {});
    q.YList = List("B", {});
    q.Coefficients = {1.5L, -2, 0.25L, 0, 0};
    q.RSquared = 0.5;
    q.SumXY = 1e20L;
    EXPECT_EQ(RegressionCaption(q.RegressionType), "Quadratic Regression");
    // A quadratic report has no r line, unlike the linear one.
    EXPECT_EQ(RegressionReportLines(q, -1),
              (Lines{"X-Values: A\tY-Values: B", "y = ax^2 + bx + c", "a = 1.5", "b = -2",
                     "c = 0.25", " ", "R Squared = 0.5", "SumXY = 1E20"}));
    // The number of decimals is the caller's.
    EXPECT_EQ(RegressionReportLines(q, 2)[2], "a = 1.50");

    // Only the type changes from here on, so just the equation line, at index 1, is compared.
    q.RegressionType = TRegressionType::Quartic;
    EXPECT_EQ(RegressionReportLines(q, -1)[1], "y = ax^4 + bx^3 + cx^2 + dx +e");
    q.RegressionType = TRegressionType::Exponential;
    EXPECT_EQ(RegressionReportLines(q, -1)[1], "y = a*b^x");
    q.RegressionType = TRegressionType::Logarithmic;
    EXPECT_EQ(RegressionCaption(q.RegressionType), "Logrithmic Regression");
    EXPECT_EQ(RegressionReportLines(q, -1)[1], "y = a*ln(x) + b");

    TRegress m(-1, TRegressionType::MedianMedian, -1);
    m.XList = q.XList;
    m.YList = q.YList;
    m.Coefficients = {2, 0.5L, 0, 0, 0};
    m.SummaryPoints = {{{1, 2}, {3.5L, 4}, {6, -1}}};
    EXPECT_EQ(RegressionCaption(m.RegressionType), "Median-Median Regression");
    // Median-median reports its three summary points in place of R squared, r and SumXY.
    EXPECT_EQ(RegressionReportLines(m, -1),
              (Lines{"X-Values: A\tY-Values: B", "y = ax + b", "a = 2", "b = 0.5", " ",
                     "Summary Point 1: (1 , 2)", "Summary Point 2: (3.5 , 4)",
                     "Summary Point 3: (6 , -1)"}));
}

TEST_F(RegressionReportTest, ConversionOfLogarithmicFits) {
    TRegress e(-1, TRegressionType::Exponential, -1);
    // Before conversion the powers hold logarithms: Coefficient(0) is ln a and Coefficient(1) is
    // ln b. Afterwards slot 0 holds a = e^0 = 1 and slot 1 holds b = e^(ln 2) = 2, the order in
    // which the equation text uses them.
    e.SetCoefficient(0, 0);
    e.SetCoefficient(1, std::log(2.0L));
    ConvertFittedCoefficients(e);
    EXPECT_EQ(e.Coefficients[0], 1);
    EXPECT_NEAR(e.Coefficients[1], 2, 1e-18);

    TRegress p(-1, TRegressionType::Power, -1);
    // For power only the intercept is a logarithm. The slope 2.5 is the exponent itself and moves
    // unchanged from slot 0 to slot 1.
    p.SetCoefficient(0, std::log(3.0L));
    p.SetCoefficient(1, 2.5);
    ConvertFittedCoefficients(p);
    EXPECT_NEAR(p.Coefficients[0], 3, 1e-18);
    EXPECT_EQ(p.Coefficients[1], 2.5);

    TRegress l(-1, TRegressionType::Linear, -1);
    l.Coefficients = {0.5, 7, 0, 0, 0};
    ConvertFittedCoefficients(l);
    EXPECT_EQ(l.Coefficients[0], 0.5);

    TRegress big(-1, TRegressionType::Exponential, -1);
    // e^20000 is about 10^8686, more than a Real can hold, so the conversion throws.
    big.SetCoefficient(1, 20000);
    EXPECT_THROW(ConvertFittedCoefficients(big), EArithmeticFault);
}

TEST(GraphedEquationTest, OnesAndTrailingZeros) {
    // A 1 directly before x is dropped, but it stays before "*" and as the last value. Only a
    // final " + 0" is removed: the inner 0x^2 stays, and so does the constant 10, although it ends
    // in 0. The quartic text has no space after its last plus, so its "+0" stays as well.
    struct Case {
        TRegressionType type;
        std::array<Real, 5> c;
        const char* text;
    } cases[] = {
        {TRegressionType::Linear, {1, 3}, "x + 3"},
        {TRegressionType::Linear, {2, 1}, "2x + 1"},  // the last placeholder keeps its 1
        {TRegressionType::Linear, {-0.5L, -3}, "-0.5x + -3"},
        {TRegressionType::Linear, {1, 0}, "x"},
        {TRegressionType::Exponential, {1, 2}, "1*2^x"},  // "*" follows the 1
        {TRegressionType::Power, {2, 1}, "2*x^1"},
        {TRegressionType::Logarithmic, {3, 0}, "3*ln(x)"},
        {TRegressionType::Quadratic, {1, 1, 0}, "x^2 + x"},
        {TRegressionType::Cubic, {1, 0, 1, 10}, "x^3 + 0x^2 + x + 10"},
        {TRegressionType::Quartic, {1, 2, 3, 4, 0}, "x^4 + 2x^3 + 3x^2 + 4x +0"},
        {TRegressionType::MedianMedian, {1.25L, 1e-5L}, "1.25x + 1E-5"},
    };
    for (const Case& c : cases) EXPECT_EQ(GraphedEquationText(c.type, c.c), c.text);
}

TEST(GraphedEquationTest, FillTemplate) {
    // Values replace the placeholders from left to right, and a placeholder without a value
    // becomes empty text.
    EXPECT_EQ(FillEquationTemplate("%s*%s^x", {"a", "b"}), "a*b^x");
    EXPECT_EQ(FillEquationTemplate("%sx + %s", {"a"}), "ax + ");
}

}  // namespace
