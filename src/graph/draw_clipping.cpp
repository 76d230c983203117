// Clipping for the drawing surface.
#include "draw_clipping.h"

#include <algorithm>
#include <cmath>

// Cuts segments and polygons down to a rectangle and turns ellipses into polygons, working on
// plain coordinates without a painter. A segment is clipped by narrowing one interval of its
// parameter t; a polygon goes through four half-plane passes, each fed the previous one's output.
// The ellipse test tells beforehand whether an outline can matter, which spares building a polygon
// of up to 400000 points.
bool ClipSegment(const QRectF& rect, QPointF& a, QPointF& b) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(),
                         rect.bottom() - a.y()};
    // The point at t satisfies edge i while p * t <= q. Where p < 0 the segment enters and t0
    // rises; where p > 0 it leaves and t1 falls. From x = -10 to 10 with left = 0, p = -20 and q =
    // -10 give t0 = 0.5.
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the whole segment is on one side, and dividing by p is
        // impossible.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    // Both cuts are measured from the original a, which the next line may overwrite.
    const QPointF start = a;
    if (t0 > 0) a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    if (t1 < 1) b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

namespace {

// One Sutherland-Hodgman pass against the half-plane where inside(p) holds.
template <typename Inside, typename Cross>
QPolygonF ClipAgainst(const QPolygonF& in, Inside inside, Cross cross) {
    QPolygonF out;
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& cur = in[i];
        // The index wraps, pairing the first vertex with the last so that the closing edge is
        // clipped too.
        const QPointF& prev = in[(i + n - 1) % n];
        const bool curIn = inside(cur), prevIn = inside(prev);
        if (curIn) {
            if (!prevIn) out << cross(prev, cur);
            out << cur;
        } else if (prevIn) {
            out << cross(prev, cur);
        }
    }
    return out;
}

}  // namespace

QPolygonF ClipPolygon(const QPolygonF& polygon, const QRectF& rect) {
    auto atX = [](double x) {
        return [x](const QPointF& a, const QPointF& b) {
            // Only edges with ends on opposite sides of x get here, so the divisor is not zero.
            const double t = (x - a.x()) / (b.x() - a.x());
            return QPointF(x, a.y() + t * (b.y() - a.y()));
        };
    };
    auto atY = [](double y) {
        return [y](const QPointF& a, const QPointF& b) {
            const double t = (y - a.y()) / (b.y() - a.y());
            return QPointF(a.x() + t * (b.x() - a.x()), y);
        };
    };
    const double l = rect.left(), r = rect.right(), t = rect.top(), b = rect.bottom();
    QPolygonF p = polygon;
    p = ClipAgainst(
        p, [l](const QPointF& q) { return q.x() >= l; }, atX(l));
    p = ClipAgainst(
        p, [r](const QPointF& q) { return q.x() <= r; }, atX(r));
    p = ClipAgainst(
        p, [t](const QPointF& q) { return q.y() >= t; }, atY(t));
    p = ClipAgainst(
        p, [b](const QPointF& q) { return q.y() <= b; }, atY(b));
    return p;
}

QPolygonF EllipsePolygon(const QRectF& box) {
    const double a = box.width() / 2, b = box.height() / 2;
    const double cx = box.left() + a, cy = box.top() + b;
    // At least 1, so flat boxes still get points; radius 100 gives ceil(62.8) = 63.
    const double radius = std::max({std::abs(a), std::abs(b), 1.0});
    // A chord of angle d deviates by radius * d^2 / 8; d = 1 / sqrt(radius) keeps that at 1/8.
    const int n =
        static_cast<int>(std::clamp(std::ceil(2 * M_PI * std::sqrt(radius)), 8.0, 400000.0));
    QPolygonF p;
    p.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double phi = 2 * M_PI * i / n;
        p << QPointF(cx + a * std::cos(phi), cy + b * std::sin(phi));
    }
    return p;
}

bool EllipseOutlineMeets(const QRectF& box, const QRectF& rect, bool& insideAll) {
    insideAll = false;
    const double a = std::abs(box.width() / 2), b = std::abs(box.height() / 2);
    if (a == 0 || b == 0) return true;  // degenerate: let the painter decide
    const double cx = box.left() + box.width() / 2, cy = box.top() + box.height() / 2;
    auto level = [&](double x, double y) {
        const double u = (x - cx) / a, v = (y - cy) / b;
        return u * u + v * v;
    };
    // The rectangle's point nearest the centre in x and y separately, hence the one with the
    // lowest level.
    const double nx = std::clamp(cx, rect.left(), rect.right());
    const double ny = std::clamp(cy, rect.top(), rect.bottom());
    if (level(nx, ny) > 1) return false;  // the rectangle lies wholly outside
    // An ellipse is convex, so four corners inside put the whole rectangle inside.
    insideAll = level(rect.left(), rect.top()) < 1 && level(rect.right(), rect.top()) < 1 &&
                level(rect.left(), rect.bottom()) < 1 && level(rect.right(), rect.bottom()) < 1;
    return !insideAll;
}
