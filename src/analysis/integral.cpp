#include "integral.h"

#include <cfloat>
#include <cmath>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Nodes in [0, 1] of the 21-point Kronrod rule with its weights; every second node from the
// second on is also a node of the 10-point Gauss rule, whose weights are kGauss.
constexpr Real kNodes[11] = {
    0.0L,
    0.148874338981631210884826L,
    0.2943928627014601981311266L,
    0.4333953941292471907992659L,
    0.5627571346686046833390001L,
    0.6794095682990244062343274L,
    0.7808177265864168970637176L,
    0.8650633666889845107320967L,
    0.9301574913557082260012072L,
    0.973906528517171720077964L,
    0.9956571630258080807355273L,
};
constexpr Real kKronrod[11] = {
    0.1494455540029169056649365L,  0.1477391049013384913748415L,  0.1427759385770600807970943L,
    0.134709217311473325928054L,   0.1234919762620658510779581L,  0.1093871588022976418992106L,
    0.09312545458369760553506547L, 0.07503967481091995276704314L, 0.0547558965743519960313813L,
    0.03255816230796472747881897L, 0.0116946388673718742780644L,
};
constexpr Real kGauss[5] = {
    0.295524224714752870173893L,  0.2692667193099963550912269L,  0.2190863625159820439955349L,
    0.1494513491505805931457763L, 0.06667134430868813759356881L,
};

struct TPiece {
    Real A = 0, B = 0;
    Real Integral = 0, Error = 0, Absolute = 0;
};

bool SmallerError(const TPiece& p, const TPiece& q) {
    return p.Error < q.Error;
}

enum class TEstimate { Ok, Undefined, Infinite };

// One Gauss-Kronrod estimate over [a, b]; failedAt takes the point where the curve failed.
TEstimate Estimate(IRealFunction& f, Real a, Real b, TPiece& piece, Real& failedAt) {
    const Real centre = (a + b) / 2, half = (b - a) / 2;
    Real kronrod = 0, gauss = 0, absolute = 0;
    for (int k = 0; k < 11; ++k) {
        const int sides = k == 0 ? 1 : 2;
        for (int s = 0; s < sides; ++s) {
            const Real x = s == 0 ? centre + half * kNodes[k] : centre - half * kNodes[k];
            const TSample y = f.At(x);
            if (!y.Defined) {
                failedAt = x;
                return TEstimate::Undefined;
            }
            kronrod += kKronrod[k] * y.Y;
            absolute += kKronrod[k] * std::fabs(y.Y);
            if (k % 2 == 1) gauss += kGauss[k / 2] * y.Y;
        }
    }
    piece = TPiece{a, b, kronrod * half, std::fabs((kronrod - gauss) * half), absolute * half};
    const bool finite = std::isfinite(piece.Integral) && std::isfinite(piece.Error) &&
                        std::isfinite(piece.Absolute);
    return finite ? TEstimate::Ok : TEstimate::Infinite;
}

}  // namespace

TAnalysisResult Integrate(IRealFunction& f, Real a, Real b) {
    const Real sign = a > b ? -1 : 1;
    if (a > b) std::swap(a, b);
    TAnalysisResult r;
    if (a == b) {
        r.Ok = true;
        return r;
    }
    const std::string divergent = "The integral does not converge " + BetweenText(a, b);
    auto fail = [&](TEstimate e, Real failedAt) {
        TAnalysisResult result;
        if (f.Exhausted())
            result = Failure(GaveUpMessage(a, b));
        else if (e == TEstimate::Undefined)
            result = Failure(NotDefinedAtMessage('x', failedAt));
        else
            result = Failure(divergent);
        result.Evaluations = f.Evaluations();
        return result;
    };
    std::vector<TPiece> pieces(1);  // a heap by error, the largest on top
    Real failedAt = 0;
    TEstimate e = Estimate(f, a, b, pieces[0], failedAt);
    if (e != TEstimate::Ok) return fail(e, failedAt);
    Real total = pieces[0].Integral, error = pieces[0].Error, absolute = pieces[0].Absolute;
    for (;;) {
        // Below a few hundred roundings of the integral of |f| no halving can help.
        auto tolerance = [&] {
            return std::fmax(kIntegralTolerance * std::fabs(total), 64 * LDBL_EPSILON * absolute);
        };
        if (error <= tolerance()) {
            // The running sums lose a little to cancellation; the verdict is on exact ones.
            total = error = absolute = 0;
            for (const TPiece& p : pieces) {
                total += p.Integral;
                error += p.Error;
                absolute += p.Absolute;
            }
            if (error <= tolerance()) break;
        }
        if (static_cast<int>(pieces.size()) >= kIntegralMaxIntervals)
            return fail(TEstimate::Infinite, 0);
        std::pop_heap(pieces.begin(), pieces.end(), SmallerError);
        const TPiece worst = pieces.back();
        pieces.pop_back();
        const Real middle = (worst.A + worst.B) / 2;
        if (middle <= worst.A || middle >= worst.B) return fail(TEstimate::Infinite, 0);
        TPiece left, right;
        e = Estimate(f, worst.A, middle, left, failedAt);
        if (e == TEstimate::Ok) e = Estimate(f, middle, worst.B, right, failedAt);
        if (e != TEstimate::Ok) return fail(e, failedAt);
        for (const TPiece& p : {left, right}) {
            pieces.push_back(p);
            std::push_heap(pieces.begin(), pieces.end(), SmallerError);
        }
        total += left.Integral + right.Integral - worst.Integral;
        error += left.Error + right.Error - worst.Error;
        absolute += left.Absolute + right.Absolute - worst.Absolute;
    }
    r.Ok = true;
    // A result smaller than its own error bound (SIN X over a period) is zero as far as
    // anything can tell; showing the rounding left in it would only puzzle.
    r.Value = std::fabs(total) <= std::fmax(error, 64 * LDBL_EPSILON * absolute) ? 0 : sign * total;
    r.Y = error;
    r.Evaluations = f.Evaluations();
    return r;
}
