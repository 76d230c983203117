// Brent's zero finder (inverse quadratic interpolation guarded by bisection) and his
// minimiser (parabolic steps guarded by golden sections), in Real.
#include "brent.h"

#include <cfloat>
#include <cmath>
#include <utility>

namespace {
constexpr Real kEps = LDBL_EPSILON;
// An absolute floor for the tolerances, which would otherwise shrink to 0 when the point itself is
// 0.
constexpr Real kTiny = 64 * LDBL_MIN;
constexpr int kZeroSteps = 400;
constexpr int kMinimumSteps = 200;
}  // namespace

// Throughout the loop b is the best estimate, a the previous one and c the end whose value has the
// opposite sign, so the zero stays between b and c. d is the latest step and e the one before it.
TRootResult BrentZero(IRealFunction& f, Real a, Real fa, Real b, Real fb) {
    TRootResult r;
    if (fa == 0 || fb == 0) {
        r.Outcome = TBracketOutcome::Converged;
        r.X = fa == 0 ? a : b;
        r.Y = 0;
        r.OtherX = fa == 0 ? b : a;
        r.OtherY = fa == 0 ? fb : fa;
        return r;
    }
    Real c = a, fc = fa, d = b - a, e = d;
    for (int step = 0; step < kZeroSteps; ++step) {
        // The last step crossed the zero, so the previous point a becomes the opposite end again.
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const Real tol = 2 * kEps * std::fabs(b) + kTiny;
        const Real m = (c - b) / 2;
        if (std::fabs(m) <= tol || fb == 0) {
            r.Outcome = TBracketOutcome::Converged;
            r.X = b;
            r.Y = fb;
            r.OtherX = c;
            r.OtherY = fc;
            return r;
        }
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            Real p, q, s = fb / fa;
            // With two distinct points this is a secant step, with three an inverse quadratic one.
            // For a = c = 0, fa = -1, b = 1, fb = 0.5: m = -0.5, s = -0.5, p = 0.5, q = 1.5, then
            // q = -1.5 and d = -1/3, which moves b to 2/3.
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const Real qa = fa / fc, rb = fb / fc;
                p = s * (2 * m * qa * (qa - rb) - (b - a) * (rb - 1));
                q = (qa - 1) * (rb - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            // Interpolation is kept only if it goes less than about three quarters of the way to c
            // and less than half the step before last; otherwise the bracket is halved.
            if (2 * p < std::fmin(3 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = m;
            }
        } else {
            d = m;
            e = m;
        }
        a = b;
        fa = fb;
        // Moves by at least tol towards c, so that a tiny step cannot sample the same point again.
        b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
        const TSample s = f.At(b);
        if (!s.Defined) {
            r.Outcome = f.Exhausted() ? TBracketOutcome::GaveUp : TBracketOutcome::Gap;
            return r;
        }
        fb = s.Y;
    }
    // Outcome is still Stalled here, and X and Y are not filled in.
    return r;
}

// Works on sign * f, so -1 finds a maximum. The lambda remembers the best defined sample, and that
// is returned instead of the final x.
TMinResult BrentMinimum(IRealFunction& f, Real a, Real b, int sign) {
    const Real golden = (3 - std::sqrt(5.0L)) / 2;
    const Real sqrtEps = std::sqrt(kEps);
    TMinResult best;
    auto value = [&](Real x) {
        const TSample s = f.At(x);
        if (!s.Defined) return LDBL_MAX;
        const Real y = sign * s.Y;
        if (!best.Defined || y < best.Y) best = TMinResult{x, y, true};
        return y;
    };
    Real x = a + golden * (b - a), w = x, v = x;
    Real fx = value(x), fw = fx, fv = fx;
    Real d = 0, e = 0;
    for (int step = 0; step < kMinimumSteps && !f.Exhausted(); ++step) {
        const Real m = (a + b) / 2;
        const Real tol = sqrtEps * std::fabs(x) + kTiny, t2 = 2 * tol;
        if (std::fabs(x - m) <= t2 - (b - a) / 2) break;
        Real p = 0, q = 0, r = 0;
        if (std::fabs(e) > tol) {
            r = (x - w) * (fx - fv);
            q = (x - v) * (fx - fw);
            p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            else
                q = -q;
            r = e;
            e = d;
        }
        // A parabolic step must be under half the step before last and land inside (a, b). When no
        // parabola was fitted p and q are 0, the test fails and a golden section follows.
        if (std::fabs(p) < std::fabs(q * r / 2) && p > q * (a - x) && p < q * (b - x)) {
            d = p / q;
            const Real u = x + d;
            if (u - a < t2 || b - u < t2) d = x < m ? tol : -tol;
        } else {
            e = (x < m ? b : a) - x;
            // On [0, 1] with x = 0.382, e = 0.618 and d = 0.236, so the next point is 0.618.
            d = golden * e;
        }
        const Real u = x + (std::fabs(d) >= tol ? d : (d > 0 ? tol : -tol));
        const Real fu = value(u);
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    // Turns the value back into that of f itself.
    if (best.Defined) best.Y *= sign;
    return best;
}
