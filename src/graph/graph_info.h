// TGraphInfo: one graph of the graph lists: its parsed expression(s), colour, visibility and
// the outcome of its last parse. A graph owns its expressions.
#pragma once

#include <cstdint>
#include <string>

#include "expr_settings.h"
#include "expression.h"
#include "graph_color.h"
#include "graph_type.h"

class TGraphInfo {
  public:
    TGraphInfo() = default;
    TGraphInfo(const TGraphInfo&) = delete;
    TGraphInfo& operator=(const TGraphInfo&) = delete;

    // Replace an expression, freeing the previous one; either may be null.
    void SetExpr(ExprPtr expr) { Expr = std::move(expr); }
    void SetYExpr(ExprPtr expr) { YExpr = std::move(expr); }

    // The number of curves drawn: Expr's Count, or the smaller of both Counts when YExpr is set.
    // Expr must not be null.
    int32_t CurveCount() const;

    // Whether PlotGraph draws anything for this graph on a picture of the given type.
    bool IsDrawable(TGraphType type) const {
        return Visible && Expr && (type != kParametricGraph || YExpr);
    }

    // Parses text (and, for a parametric graph whose first text parsed, YText) with the type's
    // variable allowed. ErrorText/ErrorPos take the outcome of the last parse; a blank text gives
    // a null expression, an empty ErrorText and leaves ErrorPos alone; ErrorInY tells whether
    // the Y(t) parse failed. When the first text fails, YExpr is left as it was.
    void Parse(const std::string& text, TGraphType type, const ExprSettings& settings);

    ExprPtr Expr;   // Y(x), X(t) or R(t)
    ExprPtr YExpr;  // Y(t) of a parametric graph
    TColor Color = kColorRed;
    int16_t Reserved = 1;  // kept with the graph in status files; nothing else uses it
    bool Visible = true;
    int32_t ErrorPos = 0;   // 0-based position of the last parse error; -1 after success
    std::string ErrorText;  // message of the last parse; empty after success
    std::string YText;      // Y(t) text of a parametric graph
    bool ErrorInY = false;  // the last parse error is in the Y(t) text
};
