// Drawn lines: hit testing, ends, placement and drawing.
#include "drawing_line.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "arrow_head.h"
#include "kx_draw.h"

namespace {

// The filled triangle, outlined edge by edge as well: each edge covers its first pixel, so
// every corner is coloured whichever way the edges run.
void DrawHead(TKxDraw& surface, const std::array<QPoint, 3>& head) {
    surface.Polygon({head.begin(), head.end()});
    // Starting at the last corner makes the three LineTo calls close the triangle.
    surface.MoveTo(head[2].x(), head[2].y());
    for (const QPoint& corner : head) surface.LineTo(corner.x(), corner.y());
}

}  // namespace

// A new line has both ends on one point: the element is 20 x 20 and each end is 10 pixels from its
// sides, at (10, 10). SetBounds has to precede the ends, since end 2 is worked out from Width and
// Height.
TDrawingLine::TDrawingLine(TLineRing& ring) : ring_(ring) {
    autoSize_ = false;
    SetTransparent(true);
    SetBounds(Left(), Top(), 2 * kLineMargin, 2 * kLineMargin);
    end1_ = QPoint(kLineMargin, kLineMargin);
    end2_ = QPoint(Width() - kLineMargin, Height() - kLineMargin);
    ring_.Add(this);
}

TDrawingLine::~TDrawingLine() {
    ring_.Remove(this);
}

void TDrawingLine::SetPenWidth(int32_t width) {
    penWidth_ = std::clamp(width, 1, 2);
    Repaint();
}

// 10 sin(pi/8) is about 3.83 and rounds to 4, so a thin line has a tolerance of 7 pixels and a
// thick one 11.
int32_t TDrawingLine::Tolerance() const {
    static const int32_t spread = static_cast<int32_t>(std::lround(10 * std::sin(kPi / 8)));
    return penWidth_ * spread + 3;
}

// The ends are tried before the segment, and end 1 wins where both are in reach. GrabbedEnd is
// reset on entry, so a miss or a hit on the segment leaves 0, which DragStep takes as moving the
// whole line.
bool TDrawingLine::HitTest(int32_t x, int32_t y) {
    GrabbedEnd = 0;
    const int64_t t = Tolerance();
    const int64_t x1 = end1_.x(), y1 = end1_.y(), x2 = end2_.x(), y2 = end2_.y();
    if (std::llabs(x - x1) < t && std::llabs(y - y1) < t) {
        GrabbedEnd = 1;
    } else if (std::llabs(x - x2) < t && std::llabs(y - y2) < t) {
        GrabbedEnd = 2;
    }
    if (GrabbedEnd != 0) return true;
    // Coincident ends leave through this branch, so the length divided by below is not zero.
    if (x1 == x2) return std::llabs(x - x1) < t;
    if (y1 == y2) return std::llabs(y - y1) < t;
    const Real dx = static_cast<Real>(x2 - x1), dy = static_cast<Real>(y2 - y1);
    const Real cross = dx * static_cast<Real>(y - y1) - dy * static_cast<Real>(x - x1);
    // The cross product over the length is the distance from the line. For ends (10, 10) and (40,
    // 50) and the point (30, 30): 30 * 20 - 40 * 20 = -200, over 50 gives 4 pixels, a hit for a
    // thin line.
    return std::fabs(cross) / std::sqrt(dx * dx + dy * dy) < static_cast<Real>(t);
}

TDrawingLine* TDrawingLine::LineAt(int32_t x, int32_t y) {
    if (HitTest(x, y)) return this;
    const QPoint view(x + Left(), y + Top());
    // The walk stops on coming back to this line or at a null link. Each HitTest sets GrabbedEnd
    // of the line it tests, so the line returned already knows which of its ends was caught.
    for (TDrawingLine* line = next_; line && line != this; line = line->next_) {
        // Only a line whose element lies under the point could have received the press.
        if (!line->Visible() || !line->ElementContains(view)) continue;
        if (line->HitTest(view.x() - line->Left(), view.y() - line->Top())) return line;
    }
    return nullptr;
}

QPoint TDrawingLine::EndPoint(int n) const {
    const QPoint end = n == 1 ? end1_ : end2_;
    return end + QPoint(Left(), Top());
}

// Moving an end can move the element's origin, so the other end is read in view coordinates first
// and both are then rebased. With the other end at (50, 60) and p at (20, 100), the origin becomes
// (10, 50), the size 50 x 60, and the ends (10, 50) and (40, 10). The world ends are left alone;
// callers that need them updated call StoreWorldPosition.
void TDrawingLine::SetEnd(int n, QPoint p) {
    p = QPoint(ClampObjectPixel(p.x()), ClampObjectPixel(p.y()));
    const QPoint o = EndPoint(n == 1 ? 2 : 1);
    const int32_t left = std::min(o.x(), p.x()) - kLineMargin;
    const int32_t top = std::min(o.y(), p.y()) - kLineMargin;
    const int32_t right = std::max(o.x(), p.x()) + kLineMargin;
    const int32_t bottom = std::max(o.y(), p.y()) + kLineMargin;
    const QPoint origin(left, top);
    (n == 1 ? end1_ : end2_) = p - origin;
    (n == 1 ? end2_ : end1_) = o - origin;
    SetBounds(left, top, right - left, bottom - top);
}

void TDrawingLine::ExchangeEnds() {
    std::swap(end1_, end2_);
    // Drawing goes by the world ends, so without this the arrow head would stay where it was.
    StoreWorldPosition();
    Repaint();
}

// An anchored line takes its pixels from the world ends and leaves those unchanged, so repeated
// redraws add no rounding error. One that is not anchored keeps its pixels, and its world ends are
// recomputed for DrawScaled to find it in the same place.
void TDrawingLine::PlaceFromWorld() {
    if (PWRAnchorToGraph) {
        const TGraphMapping m = Mapping();
        SetEnd(1, QPoint(m.WorldToPixelX(WorldX1), m.WorldToPixelY(WorldY1)));
        SetEnd(2, QPoint(m.WorldToPixelX(WorldX2), m.WorldToPixelY(WorldY2)));
    } else {
        StoreWorldPosition();
    }
    if (Visible()) Repaint();
}

void TDrawingLine::StoreWorldPosition() {
    const TGraphMapping m = Mapping();
    const QPoint p1 = EndPoint(1), p2 = EndPoint(2);
    WorldX1 = StoredWorldX(m, p1.x());
    WorldY1 = StoredWorldY(m, p1.y());
    WorldX2 = StoredWorldX(m, p2.x());
    WorldY2 = StoredWorldY(m, p2.y());
}

// Works from the world ends alone, not from the element's bounds, so the line can be drawn at
// another size. Pen width and head length grow with the device scale k.
void TDrawingLine::DrawScaled(TKxDraw& surface, int32_t W, int32_t H) const {
    const int32_t k = surface.DeviceScale();
    const TGraphMapping m = ScaledMapping(W, H);
    const int32_t x1 = m.WorldToPixelX(WorldX1), y1 = m.WorldToPixelY(WorldY1);
    const int32_t x2 = m.WorldToPixelX(WorldX2), y2 = m.WorldToPixelY(WorldY2);
    surface.SetPenStyle(TPenStyle::Solid);
    surface.SetPenWidth(penWidth_ * k);
    surface.SetPenColor(FontColor());
    surface.MoveTo(x1, y1);
    surface.LineTo(x2, y2);
    surface.SetBrushStyle(TBrushStyle::Solid);
    surface.SetBrushColor(FontColor());
    // Coincident ends have no direction for a head to follow.
    if (Arrows == 0 || (x1 == x2 && y1 == y2)) return;
    const Real theta = LineDirection(x1, y1, x2, y2);
    const Real length = 10 * k;
    DrawHead(surface, ArrowHead(x1, y1, theta, length));
    // A head opens towards its angle, so end 1 uses the direction to end 2, and end 2 the opposite
    // one; both tips point outwards.
    if (Arrows == 2) DrawHead(surface, ArrowHead(x2, y2, theta + kPi, length));
}

void TDrawingLine::Paint(TKxDraw& surface, QPainter&) const {
    const TGraphMapping view = Mapping();
    DrawScaled(surface, view.W, view.H);
    if (!Selected()) return;
    // DrawScaled leaves the brush in the line's colour, so it is set again for the end squares.
    surface.SetBrushStyle(TBrushStyle::Solid);
    surface.SetBrushColor(kColorBlack);
    for (int n = 1; n <= 2; ++n) {
        const QPoint e = EndPoint(n);
        surface.FillRect(e.x() - 2, e.y() - 2, e.x() + 2, e.y() + 2);
    }
}

void TDrawingLine::DragStep(QPoint pointer) {
    if (GrabbedEnd == 0) {
        TMovableLabel::DragStep(pointer);
        return;
    }
    // The pointer is relative to the element, which SetEnd may move, so it is converted with the
    // position held before the call.
    SetEnd(GrabbedEnd, pointer + QPoint(Left(), Top()));
    StoreWorldPosition();
    NotifyChanged();
}
