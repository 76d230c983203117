// The least-squares path of TRegress: coefficients, goodness of fit, record counting, faults
// and the predicted values and residuals it writes.
#include <gtest/gtest.h>

#include <cmath>

#include "errors.h"
#include "list_fixture.h"
#include "regress.h"

namespace {

class RegressTest : public ListTest {
  protected:
    // The two -1 indexes leave both lists unset, so the pointers can be assigned directly; that
    // also admits lists outside the collection, such as row numbers. Both must be set before
    // Calculate.
    static TRegress Fit(TRegressionType type, IDataList* x, IDataList* y) {
        TRegress r(-1, type, -1);
        r.XList = x;
        r.YList = y;
        r.Calculate();
        return r;
    }
};

TEST_F(RegressTest, LinearFitOfAStraightLine) {
    const TRegress r = Fit(TRegressionType::Linear, List("X", {1, 2, 3}), List("Y", {2, 4, 6}));
    // Coefficient takes the power of x, whereas Coefficients is indexed by slot from the highest
    // power down. For a line, Coefficient(1) and Coefficients[0] are therefore the same number.
    EXPECT_EQ(r.Coefficient(1), 2);
    EXPECT_EQ(r.Coefficient(0), 0);
    EXPECT_EQ(r.Coefficients[0], 2);  // slot 0 is the leading coefficient
    EXPECT_EQ(r.RSquared, 1);
    EXPECT_EQ(r.R, 1);
    EXPECT_EQ(r.SumXY, 28);
}

TEST_F(RegressTest, CreateTakesListsByCollectionIndex) {
    List("A", {1, 2, 3});
    TDataList* b = List("B", {5, 7, 9});
    // The first argument picks the X list and the last one the Y list, both counted from 0 in the
    // order the lists were created.
    TRegress r(0, TRegressionType::Quadratic, 1);
    EXPECT_EQ(r.XList, DataListAt(0));
    EXPECT_EQ(r.YList, b);
    EXPECT_EQ(r.XIndex, 0);
    EXPECT_EQ(r.YIndex, 1);
    EXPECT_EQ(r.Degree(), 2);
    EXPECT_EQ(r.RecordCount(), 3);
    const TRegress none(-1, TRegressionType::Linear, -1);
    EXPECT_EQ(none.XList, nullptr);
    EXPECT_EQ(none.RecordCount(), 0);
}

TEST_F(RegressTest, FallingTrendGivesNegativeR) {
    IDataList* x = List("X", {1, 2, 3, 4});
    // The means are 2.5 and 5, which gives a slope of -11/5 = -2.2 and R squared of 121/130, about
    // 0.93. R is the root of that with the sign of the slope.
    const TRegress lin = Fit(TRegressionType::Linear, x, List("Y", {8, 6, 5, 1}));
    EXPECT_LT(lin.Coefficient(1), 0);
    EXPECT_GT(lin.RSquared, 0.9);
    EXPECT_NEAR(lin.R, -std::sqrt(lin.RSquared), 1e-18);
    // R comes from the fitted (logarithmic) form for the other degree-1 models.
    for (TRegressionType t :
         {TRegressionType::Logarithmic, TRegressionType::Exponential, TRegressionType::Power}) {
        // The type number in the name keeps each Y list distinct within the collection. All x and
        // y are positive, so each of the three models can take its logarithms.
        const TRegress r = Fit(t, x, List("Y" + std::to_string(int(t)), {8, 6, 5, 1}));
        EXPECT_LT(r.R, 0) << int(t);
        EXPECT_NEAR(r.R * r.R, r.RSquared, 1e-15) << int(t);
    }
}

TEST_F(RegressTest, QuadraticHasNoR) {
    const TRegress r =
        Fit(TRegressionType::Quadratic, List("X", {-2, -1, 0, 1, 2}), List("Y", {9, 2, 1, 4, 13}));
    // y = 2x^2 + x + 1, except that the first point lies 2 too high.
    EXPECT_GT(r.RSquared, 0.9);
    // No single parabola passes through all five points, so R squared has to stay below 1. R
    // carries the sign of a slope and is left at 0 for a model of degree 2.
    EXPECT_LT(r.RSquared, 1);
    EXPECT_EQ(r.R, 0);
}

TEST_F(RegressTest, PolynomialsRecoverExactCoefficients) {
    // y = 3x^4 - 2x^3 + 0.5x^2 + 7x - 4 on seven points: every model up to quartic, fitted to
    // its own polynomial, gives its coefficients back.
    const long double c[5] = {3, -2, 0.5, 7, -4};
    TDataList* x = List("X", {-3, -2, -1, 0, 1, 2, 3});
    for (int d = 1; d <= 4; ++d) {
        TDataList* y = List("Y" + std::to_string(d), {});
        for (long double xi : x->Items()) {
            long double v = 0;
            // Horner's rule over the last d + 1 entries of c. For d = 2 it starts at s = 2 and
            // builds ((0.5)x + 7)x - 4, so each degree is tested on its own tail of the quartic.
            for (int s = 5 - d - 1; s < 5; ++s) v = v * xi + c[s];
            y->Add(v);
        }
        // The enum values 0 to 3 are the polynomial models of degree 1 to 4, hence d - 1.
        // Reordering the enum would break this cast and the one in AllXEqualIsAZeroPivot.
        const TRegress r = Fit(static_cast<TRegressionType>(d - 1), x, y);
        for (int s = 0; s <= d; ++s) EXPECT_NEAR(r.Coefficients[s], c[5 - d - 1 + s], 1e-14);
        // Slots past the model's degree must read 0.
        for (int s = d + 1; s < 5; ++s) EXPECT_EQ(r.Coefficients[s], 0);
        EXPECT_NEAR(r.RSquared, 1, 1e-15);
    }
}

TEST_F(RegressTest, RowNumbersAsX) {
    TRowNumbersDataList rows;
    const TRegress r = Fit(TRegressionType::Linear, &rows, List("Y", {3, 5, 7, 9, 11}));
    // Row numbers have no length of their own to limit the fit, so the five Y values decide the
    // count and x runs from 1 to 5.
    EXPECT_EQ(r.RecordCount(), 5);
    EXPECT_EQ(r.Coefficient(1), 2);
    EXPECT_EQ(r.Coefficient(0), 1);
    EXPECT_EQ(r.SumXY, 1 * 3 + 2 * 5 + 3 * 7 + 4 * 9 + 5 * 11);
}

TEST_F(RegressTest, UnequalLengthsUseTheShorter) {
    TRegress r(-1, TRegressionType::Linear, -1);
    r.XList = List("X", {1, 2, 3, 4});
    r.YList = List("Y", {2, 4, 6, 8, 100, 200, 300});
    r.StorePredicted = r.StoreResiduals = true;
    r.PredictedList = List("P", {});
    r.ResidualList = List("R", {});
    EXPECT_EQ(r.RecordCount(), 4);
    r.Calculate();
    EXPECT_EQ(r.Coefficient(1), 2);
    EXPECT_EQ(r.PredictedList->Count(), 4);
    EXPECT_EQ(r.ResidualList->Count(), 4);
}

// A fit needs at least degree + 2 records, and each case here has exactly degree + 1. Calculate
// then returns without an exception and without storing anything, so a caller can't tell from the
// call alone that no fit was made.
TEST_F(RegressTest, TooFewRecordsLeaveEverythingAtZero) {
    // Two records for the degree-1 models, three for quadratic, five for quartic.
    struct Case {
        TRegressionType type;
        int records;
    } cases[] = {{TRegressionType::Linear, 2},      {TRegressionType::Logarithmic, 2},
                 {TRegressionType::Exponential, 2}, {TRegressionType::Power, 2},
                 {TRegressionType::Quadratic, 3},   {TRegressionType::Quartic, 5}};
    int i = 0;
    for (const Case& c : cases) {
        const std::string tag = std::to_string(i++);
        TDataList* x = List("X" + tag, {});
        TDataList* y = List("Y" + tag, {});
        // Counting from 1 keeps x and y positive, so the logarithmic models are stopped by the
        // record count and not by a domain error.
        for (int k = 1; k <= c.records; ++k) {
            x->Add(k);
            y->Add(k * k + 1);
        }
        TRegress r(-1, c.type, -1);
        r.XList = x;
        r.YList = y;
        r.StorePredicted = true;
        r.PredictedList = List("P" + tag, {42});
        ASSERT_NO_THROW(r.Calculate()) << tag;
        for (Real v : r.Coefficients) EXPECT_EQ(v, 0) << tag;
        EXPECT_EQ(r.RSquared, 0) << tag;
        EXPECT_EQ(r.R, 0) << tag;
        EXPECT_EQ(r.PredictedList->Count(), 1) << tag;  // untouched
    }
}

// Logarithmic takes the logarithm of x, exponential that of y, and power that of both, so a zero
// or negative value there has to fail.
TEST_F(RegressTest, DomainErrorsAreArithmeticFaults) {
    struct Case {
        TRegressionType type;
        long double x, y;
    } cases[] = {
        {TRegressionType::Logarithmic, 0, 1}, {TRegressionType::Logarithmic, -1, 1},
        {TRegressionType::Power, 0, 1},       {TRegressionType::Power, -2, 1},
        {TRegressionType::Power, 1, 0},       {TRegressionType::Power, 1, -1},
        {TRegressionType::Exponential, 1, 0}, {TRegressionType::Exponential, 1, -3},
    };
    int i = 0;
    for (const Case& c : cases) {
        const std::string tag = std::to_string(i++);
        TRegress r(-1, c.type, -1);
        // The bad value is the third of four records: good ones have already been read when the
        // fault comes, and the count is enough for a degree-1 fit.
        r.XList = List("X" + tag, {2, 3, c.x, 5});
        r.YList = List("Y" + tag, {2, 3, c.y, 5});
        r.StoreResiduals = true;
        r.ResidualList = List("R" + tag, {7, 8});
        EXPECT_THROW(r.Calculate(), EArithmeticFault) << tag;
        EXPECT_EQ(r.ResidualList->Count(), 2) << tag;  // target lists untouched
    }
}

TEST_F(RegressTest, AllXEqualIsAZeroPivot) {
    // Types 0 to 3 are the polynomial models. Seven records are enough even for quartic, so what
    // fails is the solving of the equations: with no spread in x they have no unique solution.
    for (int t = 0; t <= 3; ++t) {
        const std::string tag = std::to_string(t);
        TRegress r(-1, static_cast<TRegressionType>(t), -1);
        r.XList = List("X" + tag, {4, 4, 4, 4, 4, 4, 4});
        r.YList = List("Y" + tag, {1, 2, 3, 4, 5, 6, 7});
        EXPECT_THROW(r.Calculate(), EArithmeticFault) << tag;
    }
}

TEST_F(RegressTest, OverflowingTermsAreArithmeticFaults) {
    TRegress r(-1, TRegressionType::Quartic, -1);
    // Six records are just enough for quartic. The fourth power of 1e1300 is already 1e5200,
    // beyond the largest Real of about 1.2e4932, and the overflow has to surface as a fault
    // instead of an infinite coefficient.
    r.XList = List("X", {1, 2, 3, 4, 5, 1e1300L});
    r.YList = List("Y", {1, 2, 3, 4, 5, 6});
    EXPECT_THROW(r.Calculate(), EArithmeticFault);
}

TEST_F(RegressTest, ExponentialFitAndItsPredictions) {
    TRegress r(-1, TRegressionType::Exponential, -1);
    r.XList = List("X", {0, 1, 2});
    r.YList = List("Y", {1, 2, 4});
    r.StorePredicted = r.StoreResiduals = true;
    r.PredictedList = List("P", {9, 9, 9, 9, 9});  // emptied first
    r.ResidualList = List("R", {});
    r.Calculate();
    // The line is fitted to ln y, here 0, ln 2 and 2 ln 2, so Calculate leaves the intercept 0 and
    // the slope ln 2. The predicted values below are nevertheless in units of y: 1, 2 and 4.
    EXPECT_NEAR(r.Coefficient(0), 0, 1e-18);
    EXPECT_NEAR(r.Coefficient(1), std::log(2.0L), 1e-18);
    EXPECT_NEAR(r.RSquared, 1, 1e-18);
    ASSERT_EQ(r.PredictedList->Count(), 3);
    ASSERT_EQ(r.ResidualList->Count(), 3);
    const long double y[3] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r.PredictedList->GetItem(i), y[i], 1e-17);
        EXPECT_NEAR(r.ResidualList->GetItem(i), 0, 1e-17);
    }
}

TEST_F(RegressTest, ResidualsAreInTheUnitsOfY) {
    TRegress r(-1, TRegressionType::Power, -1);
    r.XList = List("X", {1, 2, 3, 4});
    r.YList = List("Y", {3, 12, 27, 50});  // 3x^2, last point 2 too high
    r.StoreResiduals = true;
    r.ResidualList = List("R", {});
    r.Calculate();
    ASSERT_EQ(r.ResidualList->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        // Predict works on the record that CurrentRecord selects, so it has to be set before each
        // call.
        r.CurrentRecord = i;
        EXPECT_NEAR(r.ResidualList->GetItem(i), r.YList->GetItem(i) - r.Predict(), 1e-15);
    }
    EXPECT_GT(r.ResidualList->GetItem(3), 0.5);  // raw units: most of the excess 2 shows
}

TEST_F(RegressTest, ConstantYCannotBeFit) {
    // No spread in y at all: R squared would be 0/0.
    TRegress r(-1, TRegressionType::Linear, -1);
    // The x values are spread out, so the line itself can be solved (slope 0, intercept 5). The
    // fault comes from the goodness of fit, unlike in AllXEqualIsAZeroPivot.
    r.XList = List("X", {1, 2, 3});
    r.YList = List("Y", {5, 5, 5});
    EXPECT_THROW(r.Calculate(), EArithmeticFault);
}

TEST_F(RegressTest, StoringIntoASourceListIsRefused) {
    TRegress r(-1, TRegressionType::Linear, -1);
    r.XList = List("X", {1, 2, 3});
    r.YList = List("Y", {1, 3, 2});
    r.StoreResiduals = true;
    // A target list is emptied before it is filled, so storing into Y would destroy the data being
    // fitted. The refusal has to come before that, which the count of 3 confirms.
    r.ResidualList = r.YList;
    EXPECT_THROW(r.Calculate(), std::invalid_argument);
    EXPECT_EQ(r.YList->Count(), 3);
}

}  // namespace
