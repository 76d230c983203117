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
    int32_t Count() const override { return 1; }
    void EvaluateAll(EvalResult* results) override;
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
    // Takes a registered root as a child: it leaves the registry and belongs to this node.
    static std::unique_ptr<TExpression> Adopt(TExpression* child);

  private:
    friend struct ExpressionRegistry;
    TExpression* prevRoot_ = nullptr;
    TExpression* nextRoot_ = nullptr;
    bool registered_ = false;
};

using ExprPtr = std::unique_ptr<TExpression>;

// The value text of any tree, constant or not (evaluated with the current X and T).
std::string ValueTextOf(TExpression& expr);
// The value text of one result: its number, or the message of its code.
std::string ResultText(const EvalResult& result);

// Destroys every registered root whose Temporary flag is set.
void DiscardTemporaries();
int32_t RegisteredRootCount();
// "%d expression objects not freed: " and each root's printed form with ", ", destroying the
// roots; empty when none is left. Called once at program end.
std::string ReportAndFreeLiveTrees();
