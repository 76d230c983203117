// Test helper: parse a text and print its tree with every operator and function named, so that
// a test can state the expected grouping in one readable string.
#pragma once

#include <string>

#include "expr_settings.h"
#include "format_number.h"
#include "nodes.h"
#include "parse_expression.h"

inline std::string TreeOf(const TExpression& e) {
    static const char* ops[] = {"+", "-",  "*",  "/",  "^",   "RT", "=",  "<",
                                ">", "<=", ">=", "<>", "AND", "OR", "XOR"};
    static const char* funcs[] = {
        "SIN",     "COS",     "TAN",     "ARCSIN", "ARCCOS", "ARCTAN", "SINH", "COSH", "TANH",
        "ARCSINH", "ARCCOSH", "ARCTANH", "FACT",   "SQRT",   "NEG",    "PLUS", "LOG",  "LN",
        "ABS",     "ROUND",   "NOT",     "IPART",  "EXP",    "FPART",  "SUM",  "AVG"};
    if (auto* n = dynamic_cast<const TNumber*>(&e)) return FormatGeneral(n->Value);
    if (auto* o = dynamic_cast<const TOpExpression*>(&e)) {
        std::string s;  // appended piecewise: GCC 12 warns falsely on operator+ chains
        if (o->Op == 15)
            return s.append(TreeOf(*o->Left)).append("[").append(TreeOf(*o->Right)).append("]");
        return s.append("(")
            .append(TreeOf(*o->Left))
            .append(" ")
            .append(ops[o->Op])
            .append(" ")
            .append(TreeOf(*o->Right))
            .append(")");
    }
    if (auto* f = dynamic_cast<const TFuncExpression*>(&e))
        return std::string("(")
            .append(funcs[f->Func])
            .append(" ")
            .append(TreeOf(*f->Argument))
            .append(")");
    if (auto* l = dynamic_cast<const TListExpression*>(&e)) {
        std::string s = "{";
        for (size_t i = 0; i < l->Items.size(); ++i)
            s.append(i ? "," : "").append(TreeOf(*l->Items[i]));
        return s.append("}");
    }
    if (dynamic_cast<const TRandomExpression*>(&e)) return "RANDOM";
    return e.Text();  // variables and data lists print their names
}

struct ParseOutcome {
    ExprPtr tree;
    std::string error;
    int pos = -1;
};

inline ParseOutcome Parse(const std::string& text, bool allowX = true, bool allowT = true,
                          bool degrees = false) {
    ParseOutcome o;
    o.tree = ParseExpression(text, ExprSettings{degrees, -1}, allowX, allowT, o.error, o.pos);
    return o;
}
