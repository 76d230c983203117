// EvaluateConstant: parse without X and T, then item 1 with arithmetic faults turned into codes.
#include "constant_expression.h"

#include "parse_expression.h"

TConstantValue EvaluateConstant(const std::string& text, const ExprSettings& settings) {
    TConstantValue c;
    c.Tree = ParseExpression(text, settings, false, false, c.ErrorText, c.ErrorPos);
    if (!c.Tree) return c;
    try {
        c.Tree->Evaluate(1, c.First);
    } catch (const EArithmeticFault& fault) {
        c.First = EvalResult{FaultCode(fault), 0, 0};
    }
    return c;
}

std::string TConstantValue::ValueText() const {
    // One item is shown as item 1 already is: no second evaluation.
    return Tree->Count() == 1 ? ResultText(First) : ValueTextOf(*Tree);
}
