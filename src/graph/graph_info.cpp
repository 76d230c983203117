// Graph definitions: curve count and parsing of a graph's texts.
#include "graph_info.h"

#include <algorithm>

#include "parse_expression.h"

// Parses a graph's texts into the expressions whose curves it counts, so a count holds only until
// the next parse.
int32_t TGraphInfo::CurveCount() const {
    if (!YExpr) return Expr->Count();
    return std::min(Expr->Count(), YExpr->Count());
}

namespace {

ExprPtr ParseOne(const std::string& text, TGraphType type, const ExprSettings& settings,
                 std::string& errorText, int32_t& errorPos) {
    const bool useX = GraphTypeUsesX(type);
    // Seeded with the old position, which survives if the parser leaves pos untouched.
    int pos = errorPos;
    ExprPtr expr = ParseExpression(text, settings, useX, !useX, errorText, pos);
    errorPos = pos;
    return expr;
}

}  // namespace

void TGraphInfo::Parse(const std::string& text, TGraphType type, const ExprSettings& settings) {
    ErrorText.clear();
    ErrorInY = false;
    Expr = ParseOne(text, type, settings, ErrorText, ErrorPos);
    if (!Expr || type != kParametricGraph) return;
    YExpr = ParseOne(YText, type, settings, ErrorText, ErrorPos);
    // A blank Y(t) text also yields null, but without a message it is no error.
    ErrorInY = !YExpr && !ErrorText.empty();
}
