// The node kinds of expression trees. Constructors that take children take ownership of them
// (they must be registered roots, as the scanner and parser create them).
#pragma once

#include <memory>
#include <vector>

#include "codes.h"
#include "data_list.h"
#include "expression.h"
#include "variables.h"

class TNumber final : public TExpression {
  public:
    TNumber(int32_t position, Real value) : TExpression(position), Value(value) {}
    Real Eval(int32_t i, EvalStatus& status) override;
    void GetText(std::string& text) const override;
    bool IsConstant() const override { return true; }
    Real Value;
};

class TVariableExpression final : public TExpression {
  public:
    TVariableExpression(TVariable* variable, int32_t position)
        : TExpression(position), Variable(variable) {}
    Real Eval(int32_t i, EvalStatus& status) override;
    void GetText(std::string& text) const override { text = Variable->Name; }
    bool IsConstant() const override { return false; }
    TVariable* Variable;
};

class TRandomExpression final : public TExpression {
  public:
    explicit TRandomExpression(int32_t position) : TExpression(position) { hasRandom_ = true; }
    Real Eval(int32_t i, EvalStatus& status) override;
    void GetText(std::string& text) const override { text = "Random"; }
    bool IsConstant() const override { return true; }
};

// A binary operator (OperatorCode), the index L[K] among them.
class TOpExpression final : public TExpression {
  public:
    TOpExpression(TExpression* left, TExpression* right, OperatorCode op);
    void EvaluateAll(EvalResult* results) override;
    Real Eval(int32_t i, EvalStatus& status) override;
    void SetTemporary(bool flag) override;
    void GetText(std::string& text) const override;
    bool IsConstant() const override { return Left->IsConstant() && Right->IsConstant(); }
    ExprPtr Left, Right;
    OperatorCode Op;
    bool Mismatch;

  protected:
    int32_t LiveCount() const override;
};

// A function of one argument (FunctionCode): the named functions, the postfix factorial, the
// prefix minus and the list functions SUM and AVG.
class TFuncExpression final : public TExpression {
  public:
    TFuncExpression(FunctionCode func, TExpression* argument, int32_t position);
    Real Eval(int32_t i, EvalStatus& status) override;
    void SetTemporary(bool flag) override;
    void GetText(std::string& text) const override;
    bool IsConstant() const override { return Argument->IsConstant(); }
    FunctionCode Func;
    ExprPtr Argument;

  protected:
    int32_t LiveCount() const override;

  private:
    // SUM or AVG of all items of the argument; may throw an arithmetic fault.
    Real ListValue(EvalStatus& status);
    // A list function's outcome in the run it was worked out in (0: none yet).
    uint64_t keptRun_ = 0;
    EvalStatus kept_;
    Real keptValue_ = 0;
};

// How many times a SUM or AVG has gone through its argument since the program started: lets
// tests prove that nested list functions cost linear time.
uint64_t ListFunctionPasses();

class TListExpression final : public TExpression {
  public:
    explicit TListExpression(int32_t position) : TExpression(position) { fixedCount_ = 0; }
    void AddItem(TExpression* item);
    Real Eval(int32_t i, EvalStatus& status) override;
    void SetTemporary(bool flag) override;
    void GetText(std::string& text) const override;
    bool IsConstant() const override;
    std::vector<ExprPtr> Items;
};

class TDataListExpression final : public TExpression {
  public:
    TDataListExpression(std::shared_ptr<TDataList> list, int32_t position)
        : TExpression(position), List(std::move(list)) {
        fixedCount_ = -1;
    }
    Real Eval(int32_t i, EvalStatus& status) override;
    void GetText(std::string& text) const override { text = List->Name(); }
    bool IsConstant() const override { return true; }
    std::shared_ptr<TDataList> List;

  protected:
    int32_t LiveCount() const override { return List->Count(); }
};
