/*
 * Fits a model to paired records and, on request, fills target lists with fitted values and
 * residuals. Calculate picks one of two paths: least squares accumulates transformed terms in
 * TCentredSums and solves them with SweepFit, while median-median sorts the records by x first.
 * Both leave their coefficients in the shared Coefficients array, from which Predict works.
 * CurrentRecord is the shared cursor: the loops here move it, and Term and Predict read whichever
 * record it points at.
 */
#include "regress.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data_list.h"
#include "errors.h"
#include "huge_array.h"
#include "index_shell_sort.h"
#include "least_squares.h"

namespace {

// An index outside the collection, -1 included, becomes a null list, which RecordCount turns into
// 0 records.
IDataList* ListAt(int32_t index) {
    return index >= 0 && index < DataListCount() ? DataListAt(index) : nullptr;
}

// Zero and negative arguments raise different faults. The negated comparison also catches NaN, for
// which v > 0 is false.
Real Ln(Real v) {
    if (v == 0) throw EArithmeticFault(FaultKind::DivisionByZero);
    if (!(v > 0)) throw EArithmeticFault(FaultKind::InvalidOperation);
    return std::log(v);
}

bool UsesLnX(TRegressionType t) {
    return t == TRegressionType::Logarithmic || t == TRegressionType::Power;
}

bool UsesLnY(TRegressionType t) {
    return t == TRegressionType::Exponential || t == TRegressionType::Power;
}

}  // namespace

TRegress::TRegress(int32_t xListIndex, TRegressionType type, int32_t yListIndex)
    : RegressionType(type),
      XList(ListAt(xListIndex)),
      YList(ListAt(yListIndex)),
      XIndex(xListIndex),
      YIndex(yListIndex) {}

int32_t TRegress::RecordCount() const {
    if (XList == nullptr || YList == nullptr) return 0;
    return std::min(XList->Count(), YList->Count());
}

// Fills t[1..d] and leaves t[0] alone, so t needs d + 1 slots. For x = 3 and d = 3 it gives 3, 9,
// 27. Powers use the raw x, which is consistent because the models that take ln x have degree 1.
void TRegress::XTerms(Real x, Real* t) const {
    const int d = Degree();
    t[1] = UsesLnX(RegressionType) ? Ln(x) : x;
    // Powers as repeated products, 1 * x * x ..., so they round the same way every time.
    for (int k = 2; k <= d; ++k) {
        Real p = 1;
        for (int i = 0; i < k; ++i) p *= x;
        t[k] = CheckFinite(p);
    }
}

Real TRegress::Response(Real y) const {
    return UsesLnY(RegressionType) ? Ln(y) : y;
}

Real TRegress::Term(int k) const {
    if (k == 0) return 1;
    if (k > Degree()) return Response(YList->GetItem(CurrentRecord));
    Real t[kMaxDegree + 1];
    XTerms(XList->GetItem(CurrentRecord), t);
    return t[k];
}

// Needs the coefficients as fitted, before ConvertFittedCoefficients rewrites them. With an
// exponential fit of c0 = ln 2 and c1 = ln 3, x = 2 gives the sum ln 2 + 2 ln 3, and exp turns
// that into 18.
Real TRegress::Predict() const {
    const int d = Degree();
    Real t[kMaxDegree + 1];
    XTerms(XList->GetItem(CurrentRecord), t);
    Real sum = Coefficient(0);
    for (int p = 1; p <= d; ++p) sum = CheckFinite(sum + CheckFinite(Coefficient(p) * t[p]));
    if (UsesLnY(RegressionType)) sum = CheckFinite(std::exp(sum));
    return sum;
}

void TRegress::Calculate() {
    // StoreTargets empties its targets before it reads the sources again, so a target that is also
    // a source would lose its data.
    if (StorePredicted && PredictedList != nullptr &&
        (PredictedList == XList || PredictedList == YList))
        throw std::invalid_argument("predicted values cannot replace a source list");
    if (StoreResiduals && ResidualList != nullptr &&
        (ResidualList == XList || ResidualList == YList))
        throw std::invalid_argument("residuals cannot replace a source list");

    if (RegressionType == TRegressionType::MedianMedian) {
        CalculateMedianMedian();
    } else if (!CalculateLeastSquares()) {
        return;  // too few records: nothing fitted, targets untouched
    }
    StoreTargets();
}

bool TRegress::CalculateLeastSquares() {
    const int d = Degree();
    const int n = d + 1;
    const int32_t count = RecordCount();
    TCentredSums sums(n);
    Real sumXY = 0;
    // Slots 1..d hold the x terms and slot d + 1 the response, hence one slot more than in
    // Predict.
    Real t[kMaxDegree + 2];
    for (CurrentRecord = 0; CurrentRecord < count; ++CurrentRecord) {
        XTerms(XList->GetItem(CurrentRecord), t);
        t[n] = Response(YList->GetItem(CurrentRecord));
        sums.Add(t);
        // Uses the transformed terms, so a power fit sums ln x * ln y. An infinity or NaN cannot
        // turn finite again by further adding, so one check after the loop is enough.
        sumXY += t[1] * t[n];
    }
    sums.CheckAllFinite();
    SumXY = CheckFinite(sumXY);
    // Requires one record more than there are coefficients: 3 for a line, 6 for a quartic.
    if (sums.Count() < d + 2) return false;

    const TLeastSquaresFit fit = SweepFit(sums, d);
    for (int p = 1; p <= d; ++p) SetCoefficient(p, fit.Slope[p]);
    SetCoefficient(0, fit.Constant);
    const Real sse = fit.ResidualSumOfSquares;
    const Real ssr = CheckFinite(fit.TotalSumOfSquares - sse);
    const Real total = CheckFinite(ssr + sse);
    // The fault matches the division that is avoided: 0 / 0 is invalid, a nonzero value over 0 is
    // a division by zero.
    if (total == 0)
        throw EArithmeticFault(ssr == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    RSquared = CheckFinite(ssr / total);
    if (d == 1) {
        // The root loses the sign, so it is taken from the slope: RSquared 0.64 with a falling
        // line gives R = -0.8. The guard keeps a slightly negative RSquared from rounding out of
        // sqrt.
        R = RSquared > 0 ? std::sqrt(RSquared) : 0;
        if (Coefficient(1) < 0) R = -R;
    }
    return true;
}

void TRegress::CalculateMedianMedian() {
    const int32_t n = RecordCount();
    if (n < 3) throw ECantRegress(kMedianMedianTooFew, kRegressionHelpContext);
    const auto size = static_cast<size_t>(n);
    THugeKxRealArray x(size);
    THugeLongintArray index(size);
    // The work arrays count from 1 and the lists from 0. Sorting x carries the original positions
    // along in index, so x values 5, 1, 3 give index 2, 3, 1, and y is then fetched from items 1,
    // 2, 0 to stay paired.
    for (int32_t i = 1; i <= n; ++i) {
        x[i] = XList->GetItem(i - 1);
        index[i] = i;
    }
    IndexShellSort(x, index, n);
    THugeKxRealArray y(size);
    for (int32_t i = 1; i <= n; ++i) y[i] = YList->GetItem(index[i] - 1);

    const TMedianMedianLine line = FitMedianMedianLine(x, y, n);
    SummaryPoints = line.SummaryPoints;
    SetCoefficient(1, line.Slope);
    SetCoefficient(0, line.Intercept);
}

void TRegress::StoreTargets() {
    const bool storePredicted = StorePredicted && PredictedList != nullptr;
    const bool storeResiduals = StoreResiduals && ResidualList != nullptr;
    if (!storePredicted && !storeResiduals) return;
    // Deleting from the end keeps the remaining positions valid.
    if (storePredicted)
        for (int32_t i = PredictedList->Count() - 1; i >= 0; --i) PredictedList->Delete(i);
    if (storeResiduals)
        for (int32_t i = ResidualList->Count() - 1; i >= 0; --i) ResidualList->Delete(i);

    const int32_t count = RecordCount();
    for (CurrentRecord = 0; CurrentRecord < count; ++CurrentRecord) {
        // If Predict throws for the first target, the residual is skipped too; if only the
        // residual overflows, the predicted value stays. Entry i of a target therefore need not
        // belong to record i.
        try {
            if (storePredicted) PredictedList->Add(Predict());
            if (storeResiduals)
                ResidualList->Add(CheckFinite(YList->GetItem(CurrentRecord) - Predict()));
        } catch (const EArithmeticFault&) {
            // A record whose value cannot be computed is left out; the others still count.
        }
    }
}
