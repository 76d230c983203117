// The two variables X and T. Plotting sets them before each evaluation; the scanner records
// where each was last referenced so the parser can place the "not allowed here" caret.
#pragma once

#include <cstdint>
#include <string>

#include "real.h"

struct TVariable {
    std::string Name;
    Real Value = 0;
    int32_t LastUse = -1;
};

TVariable& VariableX();
TVariable& VariableT();

inline void SetXValue(Real x) {
    VariableX().Value = x;
}
inline void SetTValue(Real t) {
    VariableT().Value = t;
}
