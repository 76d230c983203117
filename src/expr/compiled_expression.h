// TCompiledExpression: a single-valued tree compiled once into a flat program for the points of
// a plot, where the tree's virtual calls and per-operation checks dominate the cost.
// The tree stays the reference: every value, error code, position and fault is the tree's own.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "codes.h"
#include "expression.h"
#include "variables.h"

class TCompiledExpression {
  public:
    // Compiles tree when it can: a tree of numbers, X, T, operators and functions with one
    // item, or such a tree combined with a list of constants by an operator, (1,2,3)*SIN X.
    // Other lists, data lists, indexing, SUM, AVG and RANDOM stay with the tree. The tree must
    // outlive this object and not change while it lives.
    explicit TCompiledExpression(TExpression& tree);

    bool IsCompiled() const { return !program_.empty(); }
    TExpression& Tree() const { return tree_; }

    // Items 1..Count into results[0..Count-1], exactly as tree.EvaluateAll gives them (values
    // bit for bit, codes, positions, the faults it throws). The program runs without checks;
    // when an operation fails, or its value is not finite, or the floating-point unit's
    // exception flags show an overflow, an invalid operation or a division by zero, the tree
    // evaluates the point instead.
    void EvaluateAll(EvalResult* results);

    // One instruction of the accumulator machine; public for the compiler in the source file.
    enum class Opcode : uint8_t;
    struct Instruction {
        Opcode Op;
        uint8_t Code;      // the operator or function code of generic instructions
        int32_t Exponent;  // of an integer power
        const Real* Var;   // the variable's value of variable operands
        Real Constant;     // the constant of constant operands
    };

  private:
    // The program's value, returned in a register. clean tells whether it is proven to be the
    // tree's: no operation reported a code (the tree tells which) and no fault showed. Not
    // inlined, so that the accumulator stays in a register of its own loop.
    [[gnu::noinline]] Real Run(bool& clean) const;
    // The results of a list tree: the program's value combined with each item of the list;
    // false when an operation reports a code.
    bool CombineWithList(Real value, EvalResult* results) const;
    // Whether tree is a list of constants and an operator with a single value; collects the
    // list's items.
    bool ListWithSingle(TExpression& tree, TExpression*& single);

    TExpression& tree_;
    std::vector<Instruction> program_;
    std::array<const Real*, 2> inputs_{};  // the values of the variables the program reads
    int inputCount_ = 0;
    bool degrees_ = false;     // the angle mode of the program's constants
    bool checkFlags_ = false;  // a finite value alone does not prove a point clean
    std::vector<Real> items_;  // the constant list, if the tree combines one with the value
    OperatorCode listOp_ = opPlus;
    bool listLeft_ = false;  // the list is the operator's left operand
};
