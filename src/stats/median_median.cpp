/*
 * Fits a line to records 1 to n by way of three summary points. The records are split into outer
 * and middle groups, each group is reduced to the median of its x and the median of its y, and
 * slope and intercept follow from those points. Nothing here sorts the caller's arrays: x must
 * arrive ascending, with y in the matching order. Data that cannot fill the outer groups raise
 * ECantRegress, while arithmetic that leaves the finite range raises EArithmeticFault.
 */
#include "median_median.h"

#include <algorithm>

#include "cant_regress.h"
#include "errors.h"

TMedianMedianGroups MedianMedianGroups(const THugeKxRealArray& x, int32_t n) {
    const int32_t k = n / 3;
    TMedianMedianGroups g{k, k, k};
    // Leftover records keep the outer groups equal: 10 records give 3, 4, 3 and 11 give 4, 3, 4.
    if (n % 3 == 1) g = {k, k + 1, k};
    if (n % 3 == 2) g = {k + 1, k, k + 1};
    // Equal x values must not straddle a group boundary: they join the middle group.
    while (g.First > 1 && x[g.First] == x[g.First + 1]) {
        --g.First;
        ++g.Middle;
    }
    // The last record of the middle group; the loop keeps e equal to First + Middle.
    int32_t e = g.First + g.Middle;
    while (e < n && x[e] == x[e + 1]) {
        ++e;
        ++g.Middle;
        --g.Last;
    }
    return g;
}

namespace {

// Median of values[from..from+count-1]; scratch must hold at least count elements.
Real Median(const THugeKxRealArray& values, int32_t from, int32_t count,
            THugeKxRealArray& scratch) {
    // Sorting a copy leaves the caller's x and y paired.
    for (int32_t i = 0; i < count; ++i) scratch[i + 1] = values[from + i];
    Real* first = &scratch[1];
    Real* last = first + count;
    std::sort(first, last);
    if (count % 2 == 1) return first[count / 2];
    return CheckFinite((first[count / 2 - 1] + first[count / 2]) / 2);
}

}  // namespace

TMedianMedianLine FitMedianMedianLine(const THugeKxRealArray& x, const THugeKxRealArray& y,
                                      int32_t n) {
    if (n < 3) throw ECantRegress(kMedianMedianTooFew, kRegressionHelpContext);
    const TMedianMedianGroups g = MedianMedianGroups(x, n);
    // Ties can use up the last group: six equal x values start as 2, 2, 2 and end as 1, 5, 0.
    if (g.First < 1 || g.Last < 1) throw ECantRegress(kMedianMedianTooFew, kRegressionHelpContext);

    THugeKxRealArray scratch(static_cast<size_t>(std::max({g.First, g.Middle, g.Last})));
    TMedianMedianLine line;
    const int32_t starts[3] = {1, g.First + 1, g.First + g.Middle + 1};
    const int32_t sizes[3] = {g.First, g.Middle, g.Last};
    for (int i = 0; i < 3; ++i) {
        line.SummaryPoints[i].X = Median(x, starts[i], sizes[i], scratch);
        line.SummaryPoints[i].Y = Median(y, starts[i], sizes[i], scratch);
    }
    const auto& [p1, p2, p3] = line.SummaryPoints;
    const Real dx = CheckFinite(p3.X - p1.X);
    if (dx == 0) throw EArithmeticFault(FaultKind::DivisionByZero);
    const Real a = CheckFinite(CheckFinite(p3.Y - p1.Y) / dx);
    const Real h = CheckFinite(p1.Y - CheckFinite(a * p1.X));
    // The line through the outer points, moved a third of the way towards the middle point.
    const Real offset = CheckFinite(CheckFinite(a * p2.X) + h - p2.Y);
    line.Slope = a;
    // Points (0,0), (1,3), (2,2) give slope 1, h 0 and offset -2, so the intercept is 2/3.
    line.Intercept = CheckFinite(h - offset / 3);
    return line;
}
