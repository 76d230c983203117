#include "least_squares.h"

#include "errors.h"

TCentredSums::TCentredSums(int termCount) : n_(termCount) {}

void TCentredSums::Add(const Real* t) {
    m_ += 1;
    const Real before = m_ - 1;
    // Uses the means before this record, then moves them.
    for (int j = 1; j <= n_; ++j) {
        const Real dj = (t[j] - mean_[j]) * before;
        for (int k = j; k <= n_; ++k) a_[j][k] += dj * (t[k] - mean_[k]) / m_;
    }
    for (int j = 1; j <= n_; ++j) mean_[j] += (t[j] - mean_[j]) / m_;
}

void TCentredSums::CheckAllFinite() const {
    // A non-finite intermediate of the update never turns finite again (sums only add, and the
    // means absorb every term), so checking the final values catches every fault of the pass.
    for (int j = 1; j <= n_; ++j) {
        CheckFinite(mean_[j]);
        for (int k = j; k <= n_; ++k) CheckFinite(a_[j][k]);
    }
}

namespace {

Real Divide(Real num, Real den) {
    if (den == 0)
        throw EArithmeticFault(num == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    return CheckFinite(num / den);
}

}  // namespace

TLeastSquaresFit SweepFit(const TCentredSums& sums, int degree) {
    const int n = sums.TermCount();
    Real a[TCentredSums::kMaxTerms + 1][TCentredSums::kMaxTerms + 1] = {};
    for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= n; ++k) a[j][k] = sums.Sum(j, k);

    TLeastSquaresFit fit;
    fit.TotalSumOfSquares = a[n][n];
    for (int p = 1; p <= degree; ++p) {
        const Real piv = a[p][p];
        for (int c = 1; c <= n; ++c) a[p][c] = Divide(a[p][c], piv);
        for (int r = 1; r <= n; ++r) {
            if (r == p) continue;
            const Real f = a[r][p];
            for (int c = 1; c <= n; ++c) a[r][c] = CheckFinite(a[r][c] - CheckFinite(f * a[p][c]));
            a[r][p] = Divide(-f, piv);
        }
        a[p][p] = Divide(1, piv);
    }

    Real constant = sums.Mean(n);
    for (int p = 1; p <= degree; ++p) {
        fit.Slope[p] = a[p][n];
        constant = CheckFinite(constant - CheckFinite(fit.Slope[p] * sums.Mean(p)));
    }
    fit.Constant = constant;
    fit.ResidualSumOfSquares = a[n][n];
    return fit;
}
