// Evaluation and printing of each node kind. Evaluate allocates nothing: it runs once per
// plotted point for every graph.
#include "nodes.h"

#include <cmath>

#include "format_number.h"
#include "math_ops.h"

namespace {

// Marks item failure; the value returned with it is never read.
inline Real Fail(EvalStatus& s, int32_t code, int32_t position) {
    s.Code = code;
    s.Position = position;
    return 0;
}

const char* OperatorName(OperatorCode op) {
    static const char* const names[] = {"+", "-", "*", "/", "^", "RT"};
    // The code itself is the index, so the strings must stay in the order of the operator codes;
    // the bound keeps higher codes from reading past the table.
    return op <= opRoot ? names[op] : "gosh_dern_it_I_dunno";
}

const char* FunctionName(FunctionCode func) {
    switch (func) {
        case fnSin:
            return "SIN";
        case fnCos:
            return "COS";
        case fnTan:
            return "TAN";
        case fnFactorial:
            return "FACTORIAL";
        case fnSqrt:
            return "SQRT";
        case fnNegate:
            return "UMINUS";
        case fnIdentity:
            return "PLUS";
        default:
            return "shucks_you_got_me";
    }
}

uint64_t listFunctionPasses = 0;

}  // namespace

Real TNumber::Eval(int32_t, EvalStatus&) {
    return Value;
}

void TNumber::GetText(std::string& text) const {
    text = FormatNumber(Value);
}

Real TVariableExpression::Eval(int32_t, EvalStatus&) {
    return Variable->Value;
}

// Draws a new number on each call, so two evaluations of one node may differ. That is why parents
// carry hasRandom_ upwards and do not reuse such values.
Real TRandomExpression::Eval(int32_t, EvalStatus&) {
    return NextRandom();
}

TOpExpression::TOpExpression(TExpression* left, TExpression* right, OperatorCode op)
    : TExpression(left->Position), Left(Adopt(left)), Right(Adopt(right)), Op(op) {
    const int32_t a = Left->Count(), b = Right->Count();
    // Lengths must agree unless one side has exactly one item: 3 with 3 and 3 with 1 fit, 3 with 2
    // does not, nor does an empty list with 2 items. An index is exempt, its two sides being
    // unrelated in length.
    Mismatch = a != b && a != 1 && b != 1 && op != opIndex;
    // LiveCount reads Op and Mismatch, so both must be set before it is called here. An operand
    // whose length can change, such as a data list, has a fixed count of -1 and passes that on,
    // unless a mismatch settles the count at 1. An index has as many items as its right side.
    if (op == opIndex)
        fixedCount_ = Right->FixedCount();
    else if (Mismatch)
        fixedCount_ = 1;
    else if (Left->FixedCount() >= 0 && Right->FixedCount() >= 0)
        fixedCount_ = LiveCount();
    else
        fixedCount_ = -1;
    hasRandom_ = Left->HasRandom() || Right->HasRandom();
}

int32_t TOpExpression::LiveCount() const {
    if (Op == opIndex) return Right->Count();
    if (Mismatch) return 1;
    const int32_t a = Left->Count(), b = Right->Count();
    // A single number stretches to the other side's length: 1 with 3 gives 3. Beside an empty list
    // the result is 0, so no item is in range.
    return (a != b && a == 1) ? b : a;
}

Real TOpExpression::Eval(int32_t i, EvalStatus& status) {
    if (i < 1 || i > Count()) return Fail(status, ecIndexOutOfRange, Position);
    if (Op == opIndex) {
        // The index may be a list itself, and i picks from it: item 1 of L[(3,1)] is L[3]. A
        // fraction is cut off towards zero, so L[2.9] reads item 2.
        const Real k = std::trunc(Right->Eval(i, status));
        if (status.Code != ecNone) return 0;
        if (k < 0 || k > Left->Count()) return Fail(status, ecInvalidIndex, Right->Position);
        return Left->Eval(static_cast<int32_t>(k), status);
    }
    if (Mismatch) return Fail(status, ecListMismatch, Position);
    // A single side is asked for item 1 whatever i is: item 3 of (1,2,3)*2 is 3*2 = 6. Left goes
    // first, so its failure is the one reported when both sides would fail, and it keeps the
    // position the child gave it.
    const Real a = Left->Eval(Left->Count() == 1 ? 1 : i, status);
    if (status.Code != ecNone) return 0;
    const Real b = Right->Eval(Right->Count() == 1 ? 1 : i, status);
    if (status.Code != ecNone) return 0;
    int32_t code = 0;
    const Real value = ApplyOperator(Op, a, b, code);
    if (code != ecNone) return Fail(status, code, Position);
    return value;
}

// A list combined with a single number, (1,2,3)*SIN X: the single side is evaluated once, when
// the first item needs it, instead of once per item. Same results and same order of failures.
void TOpExpression::EvaluateAll(EvalResult* results) {
    const int32_t n = Count();
    const bool leftSingle = Left->Count() == 1;
    TExpression* single = leftSingle ? Left.get() : Right->Count() == 1 ? Right.get() : nullptr;
    // A single side with RANDOM must draw anew for each item, so it cannot be shared and takes the
    // general path. With fewer than two items there is nothing to save.
    if (Op == opIndex || Mismatch || n < 2 || !single || single->HasRandom())
        return TExpression::EvaluateAll(results);
    // SUM and AVG nodes keep their result for one run; without a new run here they could return a
    // value worked out for an earlier X.
    BeginEvaluationRun();
    TExpression* many = leftSingle ? Right.get() : Left.get();
    bool known = false;
    EvalStatus singleStatus;
    Real singleValue = 0;
    for (int32_t i = 1; i <= n; ++i) {
        EvalResult& r = results[i - 1];
        EvalStatus status;
        Real a = 0, b = 0;
        Real& mine = leftSingle ? b : a;
        Real& theirs = leftSingle ? a : b;
        // A failing left item leaves the single side untouched, as in Eval. For (1,2,3)*SIN X,
        // item 1 evaluates 1 and then SIN X; items 2 and 3 reuse SIN X, or repeat its failure
        // through singleStatus.
        if (!leftSingle) mine = many->Eval(i, status);
        if (status.Code == ecNone) {
            if (!known) {
                singleValue = single->Eval(1, singleStatus);
                known = true;
            }
            status = singleStatus;
            theirs = singleValue;
        }
        if (leftSingle && status.Code == ecNone) mine = many->Eval(i, status);
        if (status.Code == ecNone) {
            int32_t code = 0;
            r.Value = ApplyOperator(Op, a, b, code);
            if (code != ecNone) status = EvalStatus{code, Position};
        }
        r.Code = status.Code;
        r.Position = status.Code ? status.Position : Position;
        if (status.Code) r.Value = 0;
    }
}

void TOpExpression::SetTemporary(bool flag) {
    Temporary = flag;
    Left->SetTemporary(flag);
    Right->SetTemporary(flag);
}

void TOpExpression::GetText(std::string& text) const {
    // Built by appending: GCC 12 warns falsely about operator+ chains here.
    text.assign(1, '(');
    text.append(Left->Text());
    if (Op == opIndex) {
        text.append(1, '[').append(Right->Text()).append("])");
        return;
    }
    text.append(1, ' ')
        .append(OperatorName(Op))
        .append(1, ' ')
        .append(Right->Text())
        .append(1, ')');
}

TFuncExpression::TFuncExpression(FunctionCode func, TExpression* argument, int32_t position)
    : TExpression(position), Func(func), Argument(Adopt(argument)) {
    fixedCount_ = (func == fnSum || func == fnAvg) ? 1 : Argument->FixedCount();
    hasRandom_ = Argument->HasRandom();
}

int32_t TFuncExpression::LiveCount() const {
    return (Func == fnSum || Func == fnAvg) ? 1 : Argument->Count();
}

Real TFuncExpression::Eval(int32_t i, EvalStatus& status) {
    if (i < 1 || i > Count()) return Fail(status, ecIndexOutOfRange, Position);
    if (Func == fnSum || Func == fnAvg) {
        // Asked once per item of an enclosing list, a list function would cost n^depth when
        // nested; without RANDOM its value cannot change within a run, so it is kept. With
        // RANDOM every use draws afresh.
        if (keptRun_ != EvaluationRun() || Argument->HasRandom()) {
            kept_ = EvalStatus{};
            keptValue_ = ListValue(kept_);
            // Set last on purpose: if ListValue throws, the run is not marked as done and the next
            // use works the value out again.
            keptRun_ = EvaluationRun();
        }
        if (kept_.Code != ecNone) return Fail(status, kept_.Code, kept_.Position);
        return keptValue_;
    }
    const Real x = Argument->Eval(i, status);
    if (status.Code != ecNone) return 0;
    int32_t code = 0;
    const Real value = ApplyFunction(Func, x, code);
    if (code != ecNone) return Fail(status, code, Position);
    return value;
}

Real TFuncExpression::ListValue(EvalStatus& status) {
    ++listFunctionPasses;
    const int32_t n = Argument->Count();
    Real sum = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const Real v = Argument->Eval(k, status);
        if (status.Code != ecNone) return 0;
        // Each partial sum is checked, so an overflow halfway raises a fault even if later items
        // would bring the total back. (2,4,6) sums to 12 and averages 12/3 = 4; an empty list sums
        // to 0.
        sum = CheckFinite(sum + v);
    }
    if (Func == fnAvg) {
        if (n == 0) throw EArithmeticFault(FaultKind::InvalidOperation);  // 0/0
        sum /= n;
    }
    return sum;
}

uint64_t ListFunctionPasses() {
    return listFunctionPasses;
}

void TFuncExpression::SetTemporary(bool flag) {
    Temporary = flag;
    Argument->SetTemporary(flag);
}

void TFuncExpression::GetText(std::string& text) const {
    text.assign(1, '(');
    text.append(FunctionName(Func)).append(1, ' ').append(Argument->Text()).append(1, ')');
}

void TListExpression::AddItem(TExpression* item) {
    Items.push_back(Adopt(item));
    fixedCount_ = static_cast<int32_t>(Items.size());
    hasRandom_ = hasRandom_ || Items.back()->HasRandom();
}

Real TListExpression::Eval(int32_t i, EvalStatus& status) {
    if (i < 1 || i > Count()) return Fail(status, ecIndexOutOfRange, Position);
    // Each item supplies only its own first value, so the list's length is the number of Items,
    // whatever their counts.
    return Items[static_cast<size_t>(i - 1)]->Eval(1, status);
}

void TListExpression::SetTemporary(bool flag) {
    Temporary = flag;
    for (auto& item : Items) item->SetTemporary(flag);
}

void TListExpression::GetText(std::string& text) const {
    text.assign(1, '(');
    for (size_t k = 0; k < Items.size(); ++k) {
        if (k > 0) text.append(1, ',');
        text.append(Items[k]->Text());
    }
    text.append(1, ')');
}

bool TListExpression::IsConstant() const {
    for (auto& item : Items)
        if (!item->IsConstant()) return false;
    return true;
}

Real TDataListExpression::Eval(int32_t i, EvalStatus& status) {
    // Asks the data list for its present length, which may differ from one evaluation to the next.
    // Items count from 1 here and from 0 in GetItem.
    if (i < 1 || i > List->Count()) return Fail(status, ecIndexOutOfRange, Position);
    return List->GetItem(i - 1);
}
