// The functions the analysis commands search: one item of a parsed tree as a function of its
// variable, or the difference of two, evaluated with a bound on the number of evaluations.
#pragma once

#include <cstdint>

#include "dual_evaluation.h"
#include "expression.h"
#include "variables.h"

// One evaluation: Defined is false where the expression fails (Code says why).
struct TSample {
    bool Defined = false;
    Real Y = 0;
    int32_t Code = 0;
};

class IRealFunction {
  public:
    explicit IRealFunction(int64_t budget) : budget_(budget) {}
    virtual ~IRealFunction() = default;

    // The value at x, counted; once the budget is spent every sample is undefined.
    TSample At(Real x);
    // Value, slope and rounding bound at x by forward-mode differentiation, counted as one
    // evaluation.
    TDual DualAt(Real x);

    int64_t Evaluations() const { return used_; }
    bool Exhausted() const { return used_ >= budget_; }

  protected:
    virtual TSample Compute(Real x) = 0;
    virtual TDual ComputeDual(Real x) = 0;

  private:
    int64_t budget_;
    int64_t used_ = 0;
};

// Enough for every command on the densest of curves; a search that needs more gives up.
constexpr int64_t kEvaluationBudget = 200000;

// Item `item` (1-based) of expr as a function of the variable var (X or T).
class TCurveFunction final : public IRealFunction {
  public:
    TCurveFunction(TExpression& expr, TVariable& var, int32_t item = 1,
                   int64_t budget = kEvaluationBudget)
        : IRealFunction(budget), expr_(expr), var_(var), item_(item) {}

  protected:
    TSample Compute(Real x) override;
    TDual ComputeDual(Real x) override;

  private:
    TExpression& expr_;
    TVariable& var_;
    int32_t item_;
};

// f - g: the zeros of the difference are the intersections of the two curves.
class TDifferenceFunction final : public IRealFunction {
  public:
    TDifferenceFunction(IRealFunction& f, IRealFunction& g, int64_t budget = kEvaluationBudget)
        : IRealFunction(budget), f_(f), g_(g) {}

  protected:
    TSample Compute(Real x) override;
    TDual ComputeDual(Real x) override;

  private:
    IRealFunction& f_;
    IRealFunction& g_;
};

// The value of item `item` of expr with the variable set to x; faults become codes.
TSample EvaluateItemAt(TExpression& expr, TVariable& var, int32_t item, Real x);
