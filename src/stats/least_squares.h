// Least-squares fitting by one-pass centred sums of cross-products and a Gauss-Jordan sweep.
// The running sums are updated about the running means, so no large raw sums ever build up.
#pragma once

#include <array>

#include "real.h"

class TCentredSums {
  public:
    static constexpr int kMaxTerms = 6;

    // termCount N: the d terms of the model followed by the response.
    explicit TCentredSums(int termCount);

    // Takes one record; t[1..N] are its terms (t[0] is not read).
    void Add(const Real* t);
    // Throws EArithmeticFault when a sum or mean has left the finite range.
    void CheckAllFinite() const;

    int TermCount() const { return n_; }
    Real Count() const { return m_; }
    Real Mean(int j) const { return mean_[j]; }
    // Centred sum of cross-products of terms j and k (1-based, any order).
    Real Sum(int j, int k) const { return j <= k ? a_[j][k] : a_[k][j]; }

  private:
    int n_;
    Real m_ = 0;
    std::array<Real, kMaxTerms + 1> mean_{};
    std::array<std::array<Real, kMaxTerms + 1>, kMaxTerms + 1> a_{};
};

struct TLeastSquaresFit {
    // slope[p] is the coefficient of term p for p = 1..d; constant the coefficient of term 0.
    std::array<Real, TCentredSums::kMaxTerms> Slope{};
    Real Constant = 0;
    Real TotalSumOfSquares = 0;     // D, of the response about its mean
    Real ResidualSumOfSquares = 0;  // SSE
};

// Sweeps the pivots 1..d (no pivot search: a zero pivot is a division by zero) and reads off
// the coefficients. Throws EArithmeticFault on every division by zero, overflow or NaN.
TLeastSquaresFit SweepFit(const TCentredSums& sums, int degree);
