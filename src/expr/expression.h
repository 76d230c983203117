// Expression trees: the node base class, the registry of live roots and the node kinds.
// A tree owns its nodes; every node not owned by another node is registered as a root, so that
// a failed parse can discard its partial trees and the program can report trees left at exit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "errors.h"
#include "real.h"

// The code and position of a failed item (Code 0: the value is valid).
struct EvalStatus {
    int32_t Code = 0;
    int32_t Position = 0;
};

class IExpressionWrapper {
  public:
    virtual ~IExpressionWrapper() = default;
    // If the tree IsConstant: its value text into dest, true; otherwise false.
    virtual bool ValueText(std::string& dest) = 0;
    virtual int32_t Count() const = 0;
    // Items 1..Count into results[0..Count-1]; the caller supplies the array.
    virtual void EvaluateAll(EvalResult* results) = 0;
    virtual void Evaluate(int32_t i, EvalResult& result) = 0;
};

class TExpression : public IExpressionWrapper {
  public:
    explicit TExpression(int32_t position);
    ~TExpression() override;
    TExpression(const TExpression&) = delete;
    TExpression& operator=(const TExpression&) = delete;

    bool ValueText(std::string& dest) override;
    // Counts are asked for at every evaluation, so they are worked out once where no data list
    // can change them; only subtrees with a data list count live.
    int32_t Count() const final { return fixedCount_ >= 0 ? fixedCount_ : LiveCount(); }
    // -1 when the count depends on the current length of a data list.
    int32_t FixedCount() const { return fixedCount_; }
    // True when the subtree draws random numbers, so that its items cannot be reused.
    bool HasRandom() const { return hasRandom_; }
    // Evaluate and EvaluateAll each begin an evaluation run: within one run X, T, the data lists
    // and the settings cannot change, so a list function keeps its value for the rest of it.
    void EvaluateAll(EvalResult* results) override;
    void Evaluate(int32_t i, EvalResult& result) final;
    // Item i, or 0 with status.Code set, within the current run (from outside the tree, call
    // Evaluate or EvaluateAll instead). The value comes back in a register rather than through
    // memory: for the 80-bit type that is most of the cost of per-point evaluation.
    virtual Real Eval(int32_t i, EvalStatus& status) = 0;
    virtual void SetTemporary(bool flag) { Temporary = flag; }
    virtual void GetText(std::string& text) const = 0;
    virtual bool IsConstant() const = 0;

    std::string Text() const {
        std::string t;
        GetText(t);
        return t;
    }

    bool Temporary = true;
    int32_t Position;  // 1-based offset of the node's first character

  protected:
    static void BeginEvaluationRun() { ++evaluationRun_; }
    static uint64_t EvaluationRun() { return evaluationRun_; }
    // Item i within the current run.
    void EvaluateItem(int32_t i, EvalResult& result);
    virtual int32_t LiveCount() const { return 1; }
    int32_t fixedCount_ = 1;
    bool hasRandom_ = false;

    // Takes a registered root as a child: it leaves the registry and belongs to this node.
    static std::unique_ptr<TExpression> Adopt(TExpression* child);

  private:
    friend struct ExpressionRegistry;
    friend std::string ValueTextOf(TExpression& expr);
    inline static uint64_t evaluationRun_ = 0;
    TExpression* prevRoot_ = nullptr;
    TExpression* nextRoot_ = nullptr;
    bool registered_ = false;
};

using ExprPtr = std::unique_ptr<TExpression>;

// The value text of any tree, constant or not (evaluated with the current X and T, in one run,
// each item guarded against arithmetic faults on its own).
std::string ValueTextOf(TExpression& expr);
// The value text of one result: its number, or the message of its code.
std::string ResultText(const EvalResult& result);

// Destroys every registered root whose Temporary flag is set.
void DiscardTemporaries();
int32_t RegisteredRootCount();
// "%d expression objects not freed: " and each root's printed form with ", ", destroying the
// roots; empty when none is left. Called once at program end.
std::string ReportAndFreeLiveTrees();
