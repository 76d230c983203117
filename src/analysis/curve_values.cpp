/*
 * Computes a point of a curve in t and its slopes from SlopeAt on the component functions. Where a
 * slope is refused, a plain sample can still supply the point, so Ok may be true while HasSlopes
 * is false. Finish forms dy/dx and so must run after DxDt and DyDt are set.
 */
#include "curve_values.h"

#include <cmath>

#include "derivative.h"

namespace {

void Finish(TCurvePoint& p) {
    if (!p.HasSlopes) return;
    if (p.DxDt == 0) {
        p.SlopeMessage = "The tangent is vertical at " + AtText('t', p.T);
        return;
    }
    p.DyDx = p.DyDt / p.DxDt;
    // A very small dx/dt can overflow the quotient, which is then reported as vertical too.
    p.HasDyDx = std::isfinite(p.DyDx);
    if (!p.HasDyDx) p.SlopeMessage = "The tangent is vertical at " + AtText('t', p.T);
}

}  // namespace

TCurvePoint ParametricPointAt(IRealFunction& fx, IRealFunction& fy, Real t) {
    TCurvePoint p;
    p.T = t;
    const TAnalysisResult x = SlopeAt(fx, t, 't');
    const TAnalysisResult y = SlopeAt(fy, t, 't');
    p.Evaluations = fx.Evaluations() + fy.Evaluations();
    const TSample vx = x.Ok ? TSample{true, x.Y, 0} : fx.At(t);
    const TSample vy = y.Ok ? TSample{true, y.Y, 0} : fy.At(t);
    if (!vx.Defined || !vy.Defined) {
        p.Message = NotDefinedAtMessage('t', t);
        return p;
    }
    p.Ok = true;
    p.X = vx.Y;
    p.Y = vy.Y;
    p.HasSlopes = x.Ok && y.Ok;
    if (!p.HasSlopes) p.SlopeMessage = x.Ok ? y.Message : x.Message;
    p.DxDt = x.Value;
    p.DyDt = y.Value;
    Finish(p);
    return p;
}

TCurvePoint PolarPointAt(IRealFunction& r, Real t, bool anglesInDegrees) {
    TCurvePoint p;
    p.T = t;
    const TAnalysisResult s = SlopeAt(r, t, 't');
    const TSample v = s.Ok ? TSample{true, s.Y, 0} : r.At(t);
    p.Evaluations = r.Evaluations();
    if (!v.Defined) {
        p.Message = NotDefinedAtMessage('t', t);
        return p;
    }
    const Real k = anglesInDegrees ? kPi / 180 : 1;
    const Real c = std::cos(t * k), sn = std::sin(t * k);
    p.Ok = true;
    p.X = v.Y * c;
    p.Y = v.Y * sn;
    p.HasSlopes = s.Ok;
    if (!s.Ok) p.SlopeMessage = s.Message;
    // The product rule, with k from the angle's own derivative. For constant r = 1 at t = 90
    // degrees, dx/dt = -pi / 180, about -0.01745 per degree.
    p.DxDt = s.Value * c - v.Y * k * sn;
    p.DyDt = s.Value * sn + v.Y * k * c;
    Finish(p);
    return p;
}
