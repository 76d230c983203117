// Forward-mode differentiation of expression trees: one walk gives an item's value, its slope
// with respect to one variable, and a bound on the rounding error of the value.
#pragma once

#include <cstdint>

#include "expression.h"
#include "variables.h"

struct TDual {
    int32_t Code = 0;  // as the item's evaluation would report it; 0: Value is valid
    Real Value = 0;
    Real Slope = 0;        // d Value / d variable, meaningful when HasSlope
    bool HasSlope = true;  // false where some part of the tree has no derivative
    Real Rounding = 0;     // bound on the absolute rounding error of Value
};

// Item `item` of expr with var set to x. Angles follow the current angle mode, so in degrees the
// slope is per degree, as the graph is drawn. Arithmetic faults are returned as codes.
TDual EvaluateDual(TExpression& expr, TVariable& var, int32_t item, Real x);
