// Rules of the T-values dialog.
#include "t_values_rules.h"

#include <limits>

// The first failing check decides the message and the field. A range from 10 to 0 with step -1 is
// refused for its order, while 0 to 10 with step -1 gets as far as the negative increment. Equal
// start and stop pass.
TTValuesRefusal CheckTRanges(const TTRange& parametric, const TTRange& polar) {
    if (parametric.Step == 0) return {TTValuesField::TStep, "The increment cannot be zero"};
    if (polar.Step == 0) return {TTValuesField::ThetaStep, "The increment cannot be zero"};
    const char* order = "The final T value must be greater than the starting T value";
    if (parametric.Stop - parametric.Start < 0) return {TTValuesField::TStep, order};
    if (polar.Stop - polar.Start < 0) return {TTValuesField::ThetaStep, order};
    const char* negative =
        "The increment must be greater than zero: a negative increment moves T away from the "
        "final T value";
    if (parametric.Step < 0) return {TTValuesField::TStep, negative};
    if (polar.Step < 0) return {TTValuesField::ThetaStep, negative};
    return {};
}

int64_t PointCount(const TTRange& range) {
    const Real n = (range.Stop - range.Start) / range.Step;
    constexpr Real kMax = static_cast<Real>(std::numeric_limits<int64_t>::max());
    constexpr Real kMin = static_cast<Real>(std::numeric_limits<int64_t>::min());
    // NaN alone differs from itself; 0/0 gives it. It and values outside the range must be caught
    // before the cast, which is undefined for them.
    if (!(n == n)) return 0;
    // The test includes equality because a double rounds the largest int64_t up to 2^63, which no
    // longer fits.
    if (n >= kMax) return std::numeric_limits<int64_t>::max();
    if (n <= kMin) return std::numeric_limits<int64_t>::min();
    // From 0 to 6.28 by 0.1 gives 62.8, so 62.
    return static_cast<int64_t>(n);
}

std::string PointCountQuestion(const std::string& typeName, int64_t count) {
    return "With the T-Values you specified for " + typeName + " graphs, Quorvane must plot " +
           std::to_string(count) +
           " points for each graph.  This may cause the program to become unresponsive every "
           "time you change the graph or resize Quorvane's main window.   Are you sure?";
}
