// Rules of the T-values dialog that need no widgets: the checks of the two T ranges made when OK
// is pressed, and the number of points a range makes with the question asked when it is large.
#pragma once

#include <cstdint>
#include <string>

#include "real.h"

struct TTRange {
    Real Start = 0;
    Real Stop = 0;
    Real Step = 0;
};

// The fields of the T-values dialog that a refusal can point at.
enum class TTValuesField { None, TMin, TMax, TStep, ThetaMin, ThetaMax, ThetaStep };

struct TTValuesRefusal {
    TTValuesField Field = TTValuesField::None;
    std::string Message;
    explicit operator bool() const { return Field != TTValuesField::None; }
};

// Zero increments (parametric, then polar), then stops below their starts, then negative
// increments, which would step away from the stop and never reach it.
TTValuesRefusal CheckTRanges(const TTRange& parametric, const TTRange& polar);

// (stop - start) / step truncated toward zero, held within the 64-bit range.
int64_t PointCount(const TTRange& range);
// More points than this ask for confirmation, since every redraw evaluates each of them.
inline constexpr int64_t kPointCountWarningLimit = 5000;
inline bool PointCountNeedsConfirmation(int64_t count) {
    return count > kPointCountWarningLimit;
}
// The question for a graph type name ("Parametric", "Polar") and a point count.
std::string PointCountQuestion(const std::string& typeName, int64_t count);
