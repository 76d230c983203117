// Text boxes: size, placement, painting and dragging.
#include "movable_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <limits>

#include "kx_draw.h"

namespace {

// Moves w in steps of one unit in the last place of the window's scale until pixelOf(w) is
// the target: a few steps where a pixel is wider than the rounding error, none where the
// plain value maps back already. direction +1: the pixel grows with w; -1: it shrinks.
template <typename PixelOf>
Real Nudge(Real w, int32_t target, int direction, Real scale, PixelOf pixelOf) {
    // A step relative to w alone would vanish near 0: with w = 0 in a window from -10 to 10, scale
    // is 10 and the step is 10 * epsilon.
    const Real step = std::max(std::fabs(w), scale) * std::numeric_limits<Real>::epsilon();
    const Real start = w;
    for (int i = 0; i < 64; ++i) {
        const int32_t p = pixelOf(w);
        if (p == target) return w;
        // With direction -1 the test flips: a pixel below the target then calls for a smaller w.
        const bool raise = (p < target) == (direction > 0);
        w += raise ? step : -step;
    }
    // After 64 misses the unmoved value is returned, not the one that has drifted away from it.
    return start;
}

}  // namespace

int32_t ClampObjectPixel(int64_t pixel) {
    return static_cast<int32_t>(std::clamp<int64_t>(pixel, -kFarObjectPixel, kFarObjectPixel));
}

Real StoredWorldX(const TGraphMapping& m, int32_t px) {
    const Real w = m.PixelToWorldX(px);
    // A box without ViewMapping comes through here, since Mapping() then gives a zero-sized view;
    // the plain value is returned without a search.
    if (m.W == 0) return w;
    const Real scale = std::max(std::fabs(m.XMin), std::fabs(m.XMax));
    return Nudge(w, px, +1, scale, [&m](Real x) { return m.WorldToPixelX(x); });
}

Real StoredWorldY(const TGraphMapping& m, int32_t py) {
    const Real w = m.PixelToWorldY(py);
    if (m.H == 0) return w;
    const Real scale = std::max(std::fabs(m.YMin), std::fabs(m.YMax));
    // World y grows upwards while pixels grow downwards, hence -1.
    return Nudge(w, py, -1, scale, [&m](Real y) { return m.WorldToPixelY(y); });
}

void DrawFocusRect(QPainter& painter, const QRect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    QPolygon dots;
    const auto dot = [&dots](int x, int y) {
        // Parity of the view coordinates, not of the distance along an edge, keeps the pattern
        // even round the corners: (3, 5) gets a dot, (4, 5) does not.
        if (((x + y) & 1) == 0) dots << QPoint(x, y);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        // In a rectangle one pixel high both edges are the same row; a dot listed twice would be
        // inverted twice and vanish.
        if (r.bottom() != r.top()) dot(x, r.bottom());
    }
    // The corners belong to the horizontal edges, so this loop leaves out the top and bottom rows.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.right() != r.left()) dot(r.right(), y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawPoints(dots);
    painter.restore();
}

TMovableLabel::TMovableLabel() {
    AdjustSize();
}

std::vector<std::string> TMovableLabel::TextLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\n\nb" gives "a", "" and "b"; an empty text gives no lines at all, which callers have to
    // allow for.
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void TMovableLabel::SetPosition(int32_t left, int32_t top) {
    SetBounds(left, top, width_, height_);
}

// Position and size changes both end here, so the clamping and the repaint cannot be bypassed.
// WorldX and WorldY stay as they were; StoreWorldPosition has to be called where they should
// follow.
void TMovableLabel::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    left_ = ClampObjectPixel(left);
    top_ = ClampObjectPixel(top);
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    Repaint();
}

void TMovableLabel::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Repaint();
}

void TMovableLabel::SetText(const std::string& utf8) {
    text_ = utf8;
    AdjustSize();
}

void TMovableLabel::SetFont(const TDrawingFont& font) {
    font_ = font;
    // Clamped before AdjustSize measures, because LineSpacing() is derived from the same
    // PixelSize.
    font_.PixelSize = std::clamp(font_.PixelSize, kMinDrawingFontPixels, kMaxDrawingFontPixels);
    AdjustSize();
}

void TMovableLabel::SetFontColor(TColor color) {
    fontColor_ = color;
    Repaint();
}

void TMovableLabel::SetColor(TColor color) {
    color_ = color;
    Repaint();
}

void TMovableLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Repaint();
}

void TMovableLabel::SetSelected(bool selected) {
    // Unlike SetVisible, setting the value it already has still repaints and notifies.
    selected_ = selected;
    Repaint();
    if (OnSelectionChanged) OnSelectionChanged(*this);
}

// As wide as the widest line and as high as the lines; an empty text still takes one line's
// height, so a new box can be found while it is being typed into.
void TMovableLabel::AdjustSize() {
    if (!autoSize_) return;
    const QFontMetrics metrics(ToQFont(font_));
    const std::vector<std::string> lines = TextLines(text_);
    int32_t width = 0;
    for (const std::string& line : lines) {
        width = std::max<int32_t>(width, metrics.horizontalAdvance(QString::fromStdString(line)));
    }
    const int32_t count = std::max<int32_t>(1, static_cast<int32_t>(lines.size()));
    // Only the lines before the last take the full spacing: with PixelSize 16, three lines need 2
    // * 19 = 38 pixels plus the height of the font.
    const int32_t height = (count - 1) * LineSpacing() + metrics.height();
    int32_t left = left_;
    // width_ still holds the old width here. Growing from 40 to 60 at left 100 moves a
    // right-aligned box to 80, keeping its right edge at 140, and a centred one to 90, keeping its
    // centre at 120.
    if (alignment_ == TTextAlign::Right) left += width_ - width;
    if (alignment_ == TTextAlign::Center) left += (width_ - width) / 2;
    const bool moved = left != left_;
    SetBounds(left, top_, width, height);
    // The edge the alignment keeps must stay where it is at the next placement too.
    if (moved && ViewMapping) StoreWorldPosition();
}

TGraphMapping TMovableLabel::Mapping() const {
    if (ViewMapping) return ViewMapping();
    return TGraphMapping(-10, 10, -10, 10, 0, 0);
}

TGraphMapping TMovableLabel::ScaledMapping(int32_t W, int32_t H) const {
    const TGraphMapping view = Mapping();
    return TGraphMapping(view.XMin, view.XMax, view.YMin, view.YMax, W, H);
}

void TMovableLabel::NotifyChanged() {
    if (OnChanged) OnChanged(*this);
}

void TMovableLabel::PlaceFromWorld() {
    if (PWRAnchorToGraph) {
        const TGraphMapping m = Mapping();
        SetPosition(m.WorldToPixelX(WorldX), m.WorldToPixelY(WorldY));
    } else {
        StoreWorldPosition();
    }
    if (visible_) Repaint();
}

void TMovableLabel::StoreWorldPosition() {
    const TGraphMapping m = Mapping();
    WorldX = StoredWorldX(m, left_);
    WorldY = StoredWorldY(m, top_);
}

void TMovableLabel::DrawScaled(TKxDraw& surface, int32_t W, int32_t H) const {
    const int32_t k = surface.DeviceScale();
    const TGraphMapping m = ScaledMapping(W, H);
    // Placement starts from the world position, not from left_ and top_, which are pixels of the
    // view and mean nothing on a surface of another size.
    const int64_t x = m.WorldToPixelX(WorldX);
    const int64_t y = m.WorldToPixelY(WorldY);
    surface.SetFont(ToQFont(font_, k));
    surface.SetFontColor(fontColor_);
    if (transparent_) {
        surface.SetBrushStyle(TBrushStyle::Clear);
    } else {
        surface.SetBrushStyle(TBrushStyle::Solid);
        surface.SetBrushColor(color_);
    }
    const std::vector<std::string> lines = TextLines(text_);
    for (size_t j = 0; j < lines.size(); ++j) {
        const int64_t lineY = y + static_cast<int64_t>(j) * k * LineSpacing();
        surface.TextOut(ClampObjectPixel(x), ClampObjectPixel(lineY), lines[j]);
    }
}

void TMovableLabel::Paint(TKxDraw& surface, QPainter& painter) const {
    if (!transparent_) {
        surface.SetBrushStyle(TBrushStyle::Solid);
        surface.SetBrushColor(color_);
        surface.FillRect(left_, top_, left_ + width_, top_ + height_);
    }
    // The background, if there is one, already covers the whole box, so the text is written with a
    // clear brush in both cases.
    surface.SetBrushStyle(TBrushStyle::Clear);
    surface.SetFont(ToQFont(font_));
    surface.SetFontColor(fontColor_);
    const std::vector<std::string> lines = TextLines(text_);
    for (size_t j = 0; j < lines.size(); ++j) {
        surface.TextOut(left_, top_ + static_cast<int32_t>(j) * LineSpacing(), lines[j]);
    }
    if (selected_) {
        // The outline goes directly to the painter and inverts what is there, so the surface's
        // pending drawing has to come first.
        surface.Flush();
        DrawFocusRect(painter, BoundsRect());
    }
}

bool TMovableLabel::ElementContains(QPoint p) const {
    // The right and bottom edges are exclusive: with left 10 and width 5, x from 10 to 14 is
    // inside.
    return p.x() >= left_ && p.y() >= top_ && p.x() - left_ < width_ && p.y() - top_ < height_;
}

void TMovableLabel::BeginDrag(QPoint offset) {
    DragOffset = offset;
    dragging_ = true;
}

void TMovableLabel::DragStep(QPoint pointer) {
    // The pointer is relative to the element: grabbed at (5, 5) and now at (8, 4), the box moves
    // by (3, -1). That puts the grab point under the pointer again, so DragOffset stays valid for
    // the next step.
    const int32_t dx = pointer.x() - DragOffset.x();
    const int32_t dy = pointer.y() - DragOffset.y();
    SetPosition(left_ + dx, top_ + dy);
    // The displacement passed on is the one asked for, even where clamping in SetBounds shortened
    // the move.
    if (OnDrag) OnDrag(*this, dx, dy);
    NotifyChanged();
}
