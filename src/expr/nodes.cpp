// Evaluation and printing of each node kind. Evaluate allocates nothing: it runs once per
// plotted point for every graph.
#include "nodes.h"

#include <cmath>

#include "format_number.h"
#include "math_ops.h"

namespace {

inline void Fail(EvalResult& r, int32_t code, int32_t position) {
    r.Code = code;
    r.Position = position;
    r.Value = 0;
}

inline void Ok(EvalResult& r, Real value, int32_t position) {
    r.Code = 0;
    r.Position = position;
    r.Value = value;
}

const char* OperatorName(uint8_t op) {
    static const char* const names[] = {"+", "-", "*", "/", "^", "RT"};
    return op < 6 ? names[op] : "gosh_dern_it_I_dunno";
}

const char* FunctionName(uint8_t func) {
    switch (func) {
        case 0:
            return "SIN";
        case 1:
            return "COS";
        case 2:
            return "TAN";
        case 12:
            return "FACTORIAL";
        case 13:
            return "SQRT";
        case 14:
            return "UMINUS";
        case 15:
            return "PLUS";
        default:
            return "shucks_you_got_me";
    }
}

constexpr uint8_t kIndexOp = 15;
constexpr uint8_t kSum = 24, kAvg = 25;

}  // namespace

void TNumber::Evaluate(int32_t, EvalResult& result) {
    Ok(result, Value, Position);
}

void TNumber::GetText(std::string& text) const {
    text = FormatNumber(Value);
}

void TVariableExpression::Evaluate(int32_t, EvalResult& result) {
    Ok(result, Variable->Value, Position);
}

void TRandomExpression::Evaluate(int32_t, EvalResult& result) {
    Ok(result, NextRandom(), Position);
}

TOpExpression::TOpExpression(TExpression* left, TExpression* right, uint8_t op)
    : TExpression(left->Position), Left(Adopt(left)), Right(Adopt(right)), Op(op) {
    const int32_t a = Left->Count(), b = Right->Count();
    Mismatch = a != b && a != 1 && b != 1 && op != kIndexOp;
}

int32_t TOpExpression::Count() const {
    if (Op == kIndexOp) return Right->Count();
    if (Mismatch) return 1;
    const int32_t a = Left->Count(), b = Right->Count();
    return (a != b && a == 1) ? b : a;
}

void TOpExpression::Evaluate(int32_t i, EvalResult& result) {
    if (i < 1 || i > Count()) return Fail(result, ecIndexOutOfRange, Position);
    if (Op == kIndexOp) {
        Right->Evaluate(i, result);
        if (result.Code != 0) return;
        const Real k = std::trunc(result.Value);
        if (k < 0 || k > Left->Count()) return Fail(result, ecInvalidIndex, Right->Position);
        return Left->Evaluate(static_cast<int32_t>(k), result);
    }
    if (Mismatch) return Fail(result, ecListMismatch, Position);
    Left->Evaluate(Left->Count() == 1 ? 1 : i, result);
    if (result.Code != 0) return;
    const Real a = result.Value;
    Right->Evaluate(Right->Count() == 1 ? 1 : i, result);
    if (result.Code != 0) return;
    Real value;
    const int32_t code = ApplyOperator(Op, a, result.Value, value);
    if (code != 0) return Fail(result, code, Position);
    Ok(result, value, Position);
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
    if (Op == kIndexOp) {
        text.append(1, '[').append(Right->Text()).append("])");
        return;
    }
    text.append(1, ' ')
        .append(OperatorName(Op))
        .append(1, ' ')
        .append(Right->Text())
        .append(1, ')');
}

TFuncExpression::TFuncExpression(uint8_t func, TExpression* argument, int32_t position)
    : TExpression(position), Func(func), Argument(Adopt(argument)) {}

int32_t TFuncExpression::Count() const {
    return (Func == kSum || Func == kAvg) ? 1 : Argument->Count();
}

void TFuncExpression::Evaluate(int32_t i, EvalResult& result) {
    if (i < 1 || i > Count()) return Fail(result, ecIndexOutOfRange, Position);
    if (Func == kSum || Func == kAvg) {
        const int32_t n = Argument->Count();
        Real sum = 0;
        for (int32_t k = 1; k <= n; ++k) {
            Argument->Evaluate(k, result);
            if (result.Code != 0) return;
            sum = CheckFinite(sum + result.Value);
        }
        if (Func == kAvg) {
            if (n == 0) throw EArithmeticFault(FaultKind::InvalidOperation);  // 0/0
            sum /= n;
        }
        return Ok(result, sum, Position);
    }
    Argument->Evaluate(i, result);
    if (result.Code != 0) return;
    Real value;
    const int32_t code = ApplyFunction(Func, result.Value, value);
    if (code != 0) return Fail(result, code, Position);
    Ok(result, value, Position);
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
}

void TListExpression::Evaluate(int32_t i, EvalResult& result) {
    if (i < 1 || i > Count()) return Fail(result, ecIndexOutOfRange, Position);
    Items[static_cast<size_t>(i - 1)]->Evaluate(1, result);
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

void TDataListExpression::Evaluate(int32_t i, EvalResult& result) {
    if (i < 1 || i > List->Count()) return Fail(result, ecIndexOutOfRange, Position);
    Ok(result, List->GetItem(i - 1), Position);
}
