// The compiler (a post-order walk that folds constant subtrees and puts constants, variables
// and the terms of polynomials into the instructions that use them) and the accumulator loop
// that runs the program.
//
// How faults are found without a check after every operation: with finite inputs, every
// operation whose result would make the tree fail either reports a code (the program stops),
// throws (the program stops), or yields an infinity or a NaN. Such a value raises the x87
// exception flags; and where every operation after it passes a non-finite operand on (as
// +, -, * and most others do), the final value is not finite either. The compiler knows which
// values may be non-finite: when each of them only meets operations that pass it on, a finite
// final value proves the point clean; otherwise the flags are read, which costs the overlap of
// successive points, since reading them waits for all floating-point work to finish.
#include "compiled_expression.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "expr_settings.h"
#include "math_ops.h"
#include "nodes.h"

// Binary operations take their right operand from the accumulator and their left one from the
// register B or the stack S (a temporary), or their right operand from the instruction: a
// constant K, a variable V, or a variable times a constant T (the terms of polynomials).
// R marks the reversed forms, where the instruction gives the left operand.
enum class TCompiledExpression::Opcode : uint8_t {
    LoadK,
    LoadV,
    LoadT,
    LoadP,   // a variable squared or cubed (the power in Exponent)
    LoadKP,  // a constant times a variable squared or cubed
    PushB,
    PushS,
    AddB,
    AddS,
    AddK,
    AddV,
    AddT,
    SubB,
    SubS,
    SubK,
    SubV,
    SubT,
    RSubK,
    RSubV,
    RSubT,
    MulB,
    MulS,
    MulK,
    MulV,
    MulT,
    DivB,
    DivS,
    DivK,
    DivV,
    DivT,
    RDivK,
    RDivV,
    RDivT,
    Square,  // integer powers by the tree's repeated squaring, multiplications only
    Cube,
    PowInt,
    PowK,  // a non-integer constant exponent
    PowS,  // any power, with the base on the stack
    RootS,
    OperatorS,  // comparisons and logic, the operator in Code
    Negate,
    Abs,
    Sin,
    Cos,
    Sqrt,
    Ln,
    Exp,
    Function,  // any other function, the function in Code
    End,
};

namespace {

using Op = TCompiledExpression::Opcode;
using Instruction = TCompiledExpression::Instruction;

constexpr int kMaxStack = 64;
constexpr Real kMaxIntPower = 2147483647;
constexpr int kFaults = FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO;

// The x87 unit's sticky exception flags. All of the program's own arithmetic is long double,
// which is x87 arithmetic, so its faults show there; reading them takes one instruction, where
// fetestexcept also reads the SSE flags. The value is an input, so that every operation that
// produced it comes before the read.
inline int X87Faults(Real value) {
    uint16_t status;
    __asm__ volatile("fnstsw %0" : "=a"(status) : "t"(value));
    return status & kFaults;
}

// Whether x is finite, from its exponent bits: an integer test that need not wait for the
// floating-point unit.
inline bool IsFiniteBits(const Real& x) {
    uint16_t top;
    std::memcpy(&top, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof top);
    return (top & 0x7fff) != 0x7fff;
}

// Clears the exception flags when the tree has evaluated a point, also when it threw: flags it
// raised would otherwise send the next point to the tree as well.
struct ClearFaultsOnExit {
    ~ClearFaultsOnExit() { std::feclearexcept(kFaults); }
};

// Whether e's value depends on its nodes alone: data lists may change after compiling.
bool OwnValue(TExpression& e) {
    if (dynamic_cast<TDataListExpression*>(&e)) return false;
    if (auto* o = dynamic_cast<TOpExpression*>(&e))
        return OwnValue(*o->Left) && OwnValue(*o->Right);
    if (auto* f = dynamic_cast<TFuncExpression*>(&e)) return OwnValue(*f->Argument);
    if (auto* l = dynamic_cast<TListExpression*>(&e)) {
        for (const ExprPtr& item : l->Items)
            if (!OwnValue(*item)) return false;
    }
    return true;
}

// A constant subtree's value, as the tree works it out; not when it fails.
bool Folded(TExpression& e, Real& value) {
    if (!e.IsConstant() || e.FixedCount() != 1 || e.HasRandom() || !OwnValue(e)) return false;
    const ClearFaultsOnExit clear;
    try {
        EvalResult r;
        e.Evaluate(1, r);
        value = r.Value;
        return r.Code == ecNone;
    } catch (const EArithmeticFault&) {
        return false;
    }
}

class Compiler {
  public:
    std::vector<Instruction> program;
    std::vector<const TVariable*> variables;
    // Some value that may be non-finite meets an operation that need not pass that on (the
    // 0 of 1/inf, the 1 of a comparison): only the flags tell whether the point is clean.
    bool needsFlags = false;

    // Code that leaves the value of e in the accumulator; false for what does not compile.
    // Afterwards wild_ tells whether that value may be non-finite.
    bool Value(TExpression& e) {
        const Operand simple = Simple(e);
        if (simple.kind != Operand::None) {
            wild_ = simple.kind == Operand::Term;
            return Emit(simple, {Op::LoadK, Op::LoadV, Op::LoadT});
        }
        if (e.FixedCount() != 1 || e.HasRandom()) return false;
        if (LoadPower(e)) return true;
        if (auto* f = dynamic_cast<TFuncExpression*>(&e)) return Function(*f);
        if (auto* o = dynamic_cast<TOpExpression*>(&e)) return Operator(*o);
        return false;  // lists, data lists
    }

    bool Finish() {
        program.push_back({Op::End, 0, 0, nullptr, 0});
        return maxDepth_ <= kMaxStack;
    }

  private:
    // An operand that an instruction can carry: a constant (folded constant subtrees
    // included), a variable, or a variable times a constant.
    struct Operand {
        enum Kind { None, Constant, Variable, Term } kind = None;
        Real constant = 0;
        TVariable* variable = nullptr;
    };
    // The forms of one instruction for each kind of operand it carries.
    struct Forms {
        Op k, v, t;
    };

    bool Emit(Op op, Real constant = 0, uint8_t code = 0, int32_t exponent = 0) {
        program.push_back({op, code, exponent, nullptr, constant});
        return true;
    }
    bool Emit(const Operand& o, const Forms& f) {
        const Op op = o.kind == Operand::Constant ? f.k : o.kind == Operand::Variable ? f.v : f.t;
        program.push_back({op, 0, 0, o.variable ? &o.variable->Value : nullptr, o.constant});
        if (o.variable &&
            std::find(variables.begin(), variables.end(), o.variable) == variables.end())
            variables.push_back(o.variable);
        return true;
    }

    static Operand Simple(TExpression& e) {
        Operand o;
        if (e.FixedCount() != 1 || e.HasRandom()) return o;
        if (auto* v = dynamic_cast<TVariableExpression*>(&e)) {
            o.kind = Operand::Variable;
            o.variable = v->Variable;
        } else if (Folded(e, o.constant)) {
            o.kind = Operand::Constant;
        } else if (auto* op = dynamic_cast<TOpExpression*>(&e); op && op->Op == opTimes) {
            // K * X or X * K: the product is the same either way round.
            const Operand a = Simple(*op->Left), b = Simple(*op->Right);
            const bool left = a.kind == Operand::Constant && b.kind == Operand::Variable;
            if (left || (a.kind == Operand::Variable && b.kind == Operand::Constant)) {
                o.kind = Operand::Term;
                o.constant = left ? a.constant : b.constant;
                o.variable = left ? b.variable : a.variable;
            }
        }
        return o;
    }

    // X^2 or X^3 (the power's exponent as an integer); 0 for any other node.
    static int32_t SmallPower(TExpression& e, TVariable*& variable) {
        auto* o = dynamic_cast<TOpExpression*>(&e);
        if (!o || o->Op != opPower || o->Mismatch) return 0;
        const Operand base = Simple(*o->Left), exponent = Simple(*o->Right);
        if (base.kind != Operand::Variable || exponent.kind != Operand::Constant) return 0;
        if (exponent.constant != 2 && exponent.constant != 3) return 0;
        variable = base.variable;
        return static_cast<int32_t>(exponent.constant);
    }

    // The terms of polynomials in one instruction: X^n and K * X^n (or X^n * K), n = 2 or 3.
    bool LoadPower(TExpression& e) {
        TVariable* variable = nullptr;
        if (const int32_t n = SmallPower(e, variable)) {
            Emit({Operand::Variable, 0, variable}, {Op::LoadP, Op::LoadP, Op::LoadP});
            program.back().Exponent = n;
            wild_ = true;
            return true;
        }
        auto* o = dynamic_cast<TOpExpression*>(&e);
        if (!o || o->Op != opTimes || o->Mismatch) return false;
        for (const bool constantLeft : {true, false}) {
            const Operand k = Simple(constantLeft ? *o->Left : *o->Right);
            if (k.kind != Operand::Constant) continue;
            if (const int32_t n = SmallPower(constantLeft ? *o->Right : *o->Left, variable)) {
                Emit({Operand::Term, k.constant, variable}, {Op::LoadKP, Op::LoadKP, Op::LoadKP});
                program.back().Exponent = n;
                wild_ = true;
                return true;
            }
        }
        return false;
    }

    bool Function(TFuncExpression& f) {
        if (f.Func == fnSum || f.Func == fnAvg || f.Func > fnFPart) return false;
        if (!Value(*f.Argument)) return false;
        // The sign functions, the square root and the logarithm pass a non-finite argument
        // on (or report a domain error); every other function gives a finite value or fails
        // for any finite argument, but may turn a non-finite one into a finite value.
        switch (f.Func) {
            case fnIdentity:
                return true;
            case fnNegate:
                return Emit(Op::Negate);
            case fnAbs:
                return Emit(Op::Abs);
            case fnSqrt:
                return Emit(Op::Sqrt);
            case fnLn:
                return Emit(Op::Ln);
            default:
                break;
        }
        needsFlags = needsFlags || wild_;
        wild_ = false;
        switch (f.Func) {
            case fnSin:
                return Emit(Op::Sin);
            case fnCos:
                return Emit(Op::Cos);
            case fnExp:
                return Emit(Op::Exp);
            default:
                return Emit(Op::Function, 0, f.Func);
        }
    }

    // The forms of an arithmetic operator: left operand in B or on the stack, right operand
    // carried, left operand carried (the plain forms for the commutative + and *).
    struct Arithmetic {
        Op b, s;
        Forms right, left;
        bool divides;
    };

    bool Operator(TOpExpression& o) {
        if (o.Op == opIndex || o.Mismatch || o.Left->FixedCount() != 1 ||
            o.Right->FixedCount() != 1)
            return false;
        switch (o.Op) {
            case opPlus:
                return Combine(o, {Op::AddB,
                                   Op::AddS,
                                   {Op::AddK, Op::AddV, Op::AddT},
                                   {Op::AddK, Op::AddV, Op::AddT},
                                   false});
            case opMinus:
                return Combine(o, {Op::SubB,
                                   Op::SubS,
                                   {Op::SubK, Op::SubV, Op::SubT},
                                   {Op::RSubK, Op::RSubV, Op::RSubT},
                                   false});
            case opTimes:
                return Combine(o, {Op::MulB,
                                   Op::MulS,
                                   {Op::MulK, Op::MulV, Op::MulT},
                                   {Op::MulK, Op::MulV, Op::MulT},
                                   false});
            case opDivide:
                return Combine(o, {Op::DivB,
                                   Op::DivS,
                                   {Op::DivK, Op::DivV, Op::DivT},
                                   {Op::RDivK, Op::RDivV, Op::RDivT},
                                   true});
            case opPower: {
                Real exponent;
                if (Folded(*o.Right, exponent)) return ConstantPower(o, exponent);
                return OnStack(o, Op::PowS);
            }
            case opRoot:
                return OnStack(o, Op::RootS);
            default:
                return OnStack(o, Op::OperatorS);
        }
    }

    // +, -, * pass a non-finite operand on; a division only its dividend (finite / infinite
    // is 0). Every result may be non-finite (overflow, division by zero).
    bool Combine(TOpExpression& o, const Arithmetic& f) {
        const Operand right = Simple(*o.Right);
        if (right.kind != Operand::None) {
            if (!Value(*o.Left)) return false;
            needsFlags = needsFlags || (f.divides && right.kind == Operand::Term);
            wild_ = true;
            return Emit(right, f.right);
        }
        const Operand left = Simple(*o.Left);
        if (left.kind != Operand::None) {
            if (!Value(*o.Right)) return false;
            needsFlags = needsFlags || (f.divides && wild_);
            wild_ = true;
            return Emit(left, f.left);
        }
        if (!Value(*o.Left)) return false;
        // The left value waits in B while the right one is worked out, if B is free.
        const bool inB = !bInUse_;
        if (inB) {
            bInUse_ = true;
            Emit(Op::PushB);
        } else {
            Push();
        }
        if (!Value(*o.Right)) return false;
        if (inB)
            bInUse_ = false;
        else
            --depth_;
        needsFlags = needsFlags || (f.divides && wild_);
        wild_ = true;
        return Emit(inB ? f.b : f.s);
    }

    // Left operand on the stack, right one in the accumulator; neither passed on for sure.
    bool OnStack(TOpExpression& o, Op op) {
        if (!Value(*o.Left)) return false;
        bool wild = wild_;
        Push();
        if (!Value(*o.Right)) return false;
        --depth_;
        needsFlags = needsFlags || wild || wild_;
        wild_ = true;
        return Emit(op, 0, o.Op);
    }

    // Positive integer powers pass a non-finite base on; X^0 and other powers not. A negative
    // one takes the reciprocal of repeated products, which hides their own overflow.
    bool ConstantPower(TOpExpression& o, Real exponent) {
        if (!Value(*o.Left)) return false;
        const bool integer =
            std::trunc(exponent) == exponent && std::fabs(exponent) <= kMaxIntPower;
        needsFlags =
            needsFlags || (integer && exponent < 0) || (wild_ && !(integer && exponent > 0));
        wild_ = true;
        if (!integer) return Emit(Op::PowK, exponent);
        const auto n = static_cast<int32_t>(exponent);
        if (n == 2) return Emit(Op::Square);
        if (n == 3) return Emit(Op::Cube);
        return Emit(Op::PowInt, 0, 0, n);
    }

    void Push() {
        Emit(Op::PushS);
        maxDepth_ = std::max(maxDepth_, ++depth_);
    }

    bool wild_ = false;  // the accumulator's value may be non-finite
    bool bInUse_ = false;
    int depth_ = 0, maxDepth_ = 0;
};

// a to the power n (n a nonzero integer) as the tree's Power does it: 0 to a negative power is
// a domain error (false), 0 to a positive one +0, and otherwise repeated squaring.
inline bool IntegerPower(Real& a, int32_t n) {
    if (a == 0) {
        a = 0;
        return n > 0;
    }
    unsigned long long y = static_cast<unsigned long long>(n < 0 ? -static_cast<int64_t>(n) : n);
    Real x = a, result = 1;
    while (y > 0) {
        while ((y & 1) == 0) {
            y >>= 1;
            x = x * x;
        }
        --y;
        result = result * x;
    }
    a = n < 0 ? 1 / result : result;
    return true;
}

// An operation reported a code: the tree tells which.
inline Real Stop(bool& clean) {
    clean = false;
    return 0;
}

}  // namespace

TCompiledExpression::TCompiledExpression(TExpression& tree) : tree_(tree), degrees_(Degrees) {
    if (tree.HasRandom()) return;
    TExpression* scalar = &tree;
    if (tree.FixedCount() != 1 && !ListWithSingle(tree, scalar)) return;
    Compiler c;
    if (c.Value(*scalar) && c.Finish() && c.variables.size() <= inputs_.size()) {
        program_ = std::move(c.program);
        checkFlags_ = c.needsFlags;
        for (const TVariable* v : c.variables) inputs_[inputCount_++] = &v->Value;
    } else {
        items_.clear();
    }
}

// (1,2,3)*SIN X: a list of constants and an operator, combined with one single value.
bool TCompiledExpression::ListWithSingle(TExpression& tree, TExpression*& single) {
    auto* o = dynamic_cast<TOpExpression*>(&tree);
    if (!o || o->Op == opIndex || o->Mismatch || tree.FixedCount() < 2) return false;
    const bool leftSingle = o->Left->FixedCount() == 1;
    if (!leftSingle && o->Right->FixedCount() != 1) return false;
    auto* list = dynamic_cast<TListExpression*>(leftSingle ? o->Right.get() : o->Left.get());
    if (!list || list->FixedCount() != tree.FixedCount()) return false;
    std::vector<Real> items;
    for (const ExprPtr& item : list->Items) {
        Real value;
        if (!Folded(*item, value)) return false;
        items.push_back(value);
    }
    items_ = std::move(items);
    single = leftSingle ? o->Left.get() : o->Right.get();
    listOp_ = o->Op;
    listLeft_ = !leftSingle;
    return true;
}

Real TCompiledExpression::Run(bool& clean) const {
    Real stack[kMaxStack];
    int sp = 0;
    Real a = 0, b = 0;
    int32_t code = ecNone;
    for (const Instruction* i = program_.data();; ++i) {
        switch (i->Op) {
            case Op::LoadK:
                a = i->Constant;
                break;
            case Op::LoadV:
                a = *i->Var;
                break;
            case Op::LoadT:
                a = *i->Var * i->Constant;
                break;
            case Op::LoadP:
                a = *i->Var;
                a = i->Exponent == 2 ? a * a : a == 0 ? 0 : a * (a * a);
                break;
            case Op::LoadKP:
                a = *i->Var;
                a = i->Constant * (i->Exponent == 2 ? a * a : a == 0 ? 0 : a * (a * a));
                break;
            case Op::PushB:
                b = a;
                break;
            case Op::PushS:
                stack[sp++] = a;
                break;
            case Op::AddB:
                a = b + a;
                break;
            case Op::AddS:
                a = stack[--sp] + a;
                break;
            case Op::AddK:
                a = a + i->Constant;
                break;
            case Op::AddV:
                a = a + *i->Var;
                break;
            case Op::AddT:
                a = a + *i->Var * i->Constant;
                break;
            case Op::SubB:
                a = b - a;
                break;
            case Op::SubS:
                a = stack[--sp] - a;
                break;
            case Op::SubK:
                a = a - i->Constant;
                break;
            case Op::SubV:
                a = a - *i->Var;
                break;
            case Op::SubT:
                a = a - *i->Var * i->Constant;
                break;
            case Op::RSubK:
                a = i->Constant - a;
                break;
            case Op::RSubV:
                a = *i->Var - a;
                break;
            case Op::RSubT:
                a = *i->Var * i->Constant - a;
                break;
            case Op::MulB:
                a = b * a;
                break;
            case Op::MulS:
                a = stack[--sp] * a;
                break;
            case Op::MulK:
                a = a * i->Constant;
                break;
            case Op::MulV:
                a = a * *i->Var;
                break;
            case Op::MulT:
                a = a * (*i->Var * i->Constant);
                break;
            case Op::DivB:
                a = b / a;
                break;
            case Op::DivS:
                a = stack[--sp] / a;
                break;
            case Op::DivK:
                a = a / i->Constant;
                break;
            case Op::DivV:
                a = a / *i->Var;
                break;
            case Op::DivT:
                a = a / (*i->Var * i->Constant);
                break;
            case Op::RDivK:
                a = i->Constant / a;
                break;
            case Op::RDivV:
                a = *i->Var / a;
                break;
            case Op::RDivT:
                a = *i->Var * i->Constant / a;
                break;
            case Op::Square:
                a = a * a;  // 0 and -0 both give +0, as the tree's 0^2
                break;
            case Op::Cube:
                a = a == 0 ? 0 : a * (a * a);
                break;
            case Op::PowInt:
                if (i->Exponent == 0)
                    a = 1;
                else if (!IntegerPower(a, i->Exponent))
                    return Stop(clean);
                break;
            case Op::PowK:
                a = Power(a, i->Constant, code);
                if (code != ecNone) return Stop(clean);
                break;
            case Op::PowS:
                a = Power(stack[--sp], a, code);
                if (code != ecNone) return Stop(clean);
                break;
            case Op::RootS:
                a = Root(stack[--sp], a, code);
                if (code != ecNone) return Stop(clean);
                break;
            case Op::OperatorS:
                a = ApplyOperator(static_cast<OperatorCode>(i->Code), stack[--sp], a, code);
                if (code != ecNone) return Stop(clean);
                break;
            case Op::Negate:
                a = -a;
                break;
            case Op::Abs:
                a = std::fabs(a);
                break;
            case Op::Sin:
                a = ApplyFunction(fnSin, a, code);
                break;
            case Op::Cos:
                a = ApplyFunction(fnCos, a, code);
                break;
            case Op::Sqrt:
                a = ApplyFunction(fnSqrt, a, code);
                if (code != ecNone) return Stop(clean);
                break;
            case Op::Ln:
                a = ApplyFunction(fnLn, a, code);
                if (code != ecNone) return Stop(clean);
                break;
            case Op::Exp:
                a = ApplyFunction(fnExp, a, code);
                break;
            case Op::Function:
                a = ApplyFunction(static_cast<FunctionCode>(i->Code), a, code);
                if (code != ecNone) return Stop(clean);
                break;
            case Op::End:
                // a - a is 0 exactly when a is finite.
                clean = checkFlags_ ? X87Faults(a) == 0 : a - a == 0;
                return a;
            default:
                __builtin_unreachable();
        }
    }
}

void TCompiledExpression::EvaluateAll(EvalResult* results) {
    if (!IsCompiled()) return tree_.EvaluateAll(results);
    if (degrees_ == Degrees) {
        // Faults are only seen as flags when every input is finite: an infinite X would pass
        // through the arithmetic without raising one.
        bool finite = true;
        for (int k = 0; k < inputCount_; ++k) finite = finite && IsFiniteBits(*inputs_[k]);
        if (finite) {
            try {
                bool clean;
                const Real value = Run(clean);
                if (clean && items_.empty()) {
                    results[0].Code = ecNone;
                    results[0].Position = tree_.Position;
                    results[0].Value = value;
                    return;
                }
                if (clean && CombineWithList(value, results)) return;
            } catch (const EArithmeticFault&) {
            }
        }
    }
    const ClearFaultsOnExit clear;
    tree_.EvaluateAll(results);
}

bool TCompiledExpression::CombineWithList(Real value, EvalResult* results) const {
    // Each item as the tree's operator node combines it, checks included.
    for (size_t k = 0; k < items_.size(); ++k) {
        int32_t code = ecNone;
        const Real a = listLeft_ ? items_[k] : value, b = listLeft_ ? value : items_[k];
        results[k].Value = ApplyOperator(listOp_, a, b, code);
        if (code != ecNone) return false;
        results[k].Code = ecNone;
        results[k].Position = tree_.Position;
    }
    return true;
}
