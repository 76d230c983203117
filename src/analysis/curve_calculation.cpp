/*
 * Sends each command to the routine that answers it and hands the result back unchanged. Value and
 * slope read only a. The second curve is used for an intersection alone, after a null check that
 * turns its absence into a failure message.
 */
#include "curve_calculation.h"

#include "derivative.h"
#include "extremum_search.h"
#include "integral.h"
#include "intersection.h"
#include "zero_search.h"

TAnalysisResult CalculateOnCurve(TCalcCommand command, IRealFunction& f, IRealFunction* other,
                                 Real a, Real b) {
    switch (command) {
        case TCalcCommand::Value:
            return ValueAt(f, a);
        case TCalcCommand::Zero:
            return FindZero(f, a, b);
        case TCalcCommand::Minimum:
            return FindExtremum(f, a, b, TExtremumKind::Minimum);
        case TCalcCommand::Maximum:
            return FindExtremum(f, a, b, TExtremumKind::Maximum);
        case TCalcCommand::Intersection:
            if (!other) return Failure("There is no other graph to intersect with");
            return FindIntersection(f, *other, a, b);
        case TCalcCommand::Slope:
            return SlopeAt(f, a);
        case TCalcCommand::Integral:
            return Integrate(f, a, b);
    }
    // Reached only by a value outside the enum, since each case returns.
    return Failure("unknown calculation");
}
