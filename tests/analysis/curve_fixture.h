// Test support for the analysis routines: curves parsed from text, reference values written
// as decimal text with more digits than a Real holds, and closeness in relative terms.
#pragma once

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "expr_settings.h"
#include "parse_expression.h"
#include "real_function.h"

inline ExprPtr Curve(const std::string& text, bool degrees = false) {
    ExprSettings settings;
    settings.Degrees = degrees;
    std::string error;
    int pos = -1;
    ExprPtr e = ParseExpression(text, settings, true, true, error, pos);
    EXPECT_TRUE(e) << text << ": " << error;
    return e;
}

// References are computed with 40-digit arithmetic and written with 25 digits.
inline Real Ref(const char* text) {
    return std::strtold(text, nullptr);
}

inline Real RelativeError(Real got, Real want) {
    return std::fabs(got - want) / std::fmax(std::fabs(want), 1e-300L);
}

// Sets the angle mode for one test and puts it back.
struct DegreesScope {
    explicit DegreesScope(bool on) : saved(Degrees) { Degrees = on; }
    ~DegreesScope() { Degrees = saved; }
    bool saved;
};
