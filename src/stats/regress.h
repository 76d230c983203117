// TRegress: fits one of the eight models to an X and a Y data list, yields coefficients and
// goodness-of-fit figures, and optionally writes predicted values and residuals into lists.
#pragma once

#include <array>
#include <cstdint>

#include "cant_regress.h"
#include "median_median.h"
#include "real.h"
#include "regression_model.h"

class IDataList;

class TRegress {
  public:
    // List indexes are 0-based positions in the collection of data lists, -1 for none.
    TRegress(int32_t xListIndex, TRegressionType type, int32_t yListIndex);

    int Degree() const { return ModelDegree(RegressionType); }
    // The shorter of the two lists (the row-numbers list never limits it); 0 without both.
    int32_t RecordCount() const;

    // Fits the model, then fills the target lists. A fit that cannot be computed throws
    // EArithmeticFault (the target lists stay untouched), a refused median-median fit
    // ECantRegress. Too few records for a least-squares model leave every result at 0.
    void Calculate();

    // Coefficient of x^power (slot Degree() - power).
    Real Coefficient(int power) const { return Coefficients[Degree() - power]; }
    void SetCoefficient(int power, Real value) { Coefficients[Degree() - power] = value; }
    // Term k of the current record: 1, the (log of) x, its powers, then the (log of) y.
    Real Term(int k) const;
    // The fitted value of the current record, in the units of y.
    Real Predict() const;

    int32_t CurrentRecord = 0;
    TRegressionType RegressionType;
    IDataList* XList = nullptr;
    IDataList* YList = nullptr;
    IDataList* PredictedList = nullptr;
    IDataList* ResidualList = nullptr;
    // Positions in the dialog's list of lists: 0 row numbers, j + 1 data list j, -1 none.
    int32_t XIndex = -1;
    int32_t YIndex = -1;
    int32_t ResidualIndex = -1;
    int32_t PredictedIndex = -1;
    bool StorePredicted = false;
    bool StoreResiduals = false;

    Real RSquared = 0;
    Real R = 0;
    Real SumXY = 0;
    std::array<TSummaryPoint, 3> SummaryPoints{};
    // Slot s holds the coefficient of x^(d - s): slot 0 the leading one, slot d the constant.
    std::array<Real, kMaxDegree + 1> Coefficients{};

  private:
    // Terms 1..d of a record with raw x into t[1..d]; the response from raw y.
    void XTerms(Real x, Real* t) const;
    Real Response(Real y) const;
    // False when there were too few records to fit.
    bool CalculateLeastSquares();
    void CalculateMedianMedian();
    void StoreTargets();
};
