// The drawing surface over one or two QPainters.
#include "kx_draw.h"

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "draw_clipping.h"
#include "graph_font.h"
#include "raster_lines.h"

namespace {

// How far outside the device coordinates go to the painter unchanged. Beyond it geometry is
// clipped here, so that the painter's fixed-point rasterizer never sees huge numbers.
constexpr double kClipMargin = 4096;
constexpr size_t kLineBatch = 4096;
constexpr size_t kMergeLookBack = 16;

QColor ToQColor(TColor c) {
    return QColor(ColorRed(c), ColorGreen(c), ColorBlue(c));
}

void Prepare(QPainter& p, bool smooth) {
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setRenderHint(QPainter::TextAntialiasing, smooth);
    p.setBackgroundMode(Qt::TransparentMode);
}

// QRectF::contains, inline: it is asked for every segment of every curve.
inline bool Within(const QRectF& r, const QPointF& p) {
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

// QPointF's == is fuzzy and costly. Coordinates here stay far below 1e12, where points a whole
// unit apart in x or y never compare equal, so only closer ones need the fuzzy test.
inline bool SamePoint(const QPointF& p, const QPointF& q) {
    if (std::abs(p.x() - q.x()) >= 1 || std::abs(p.y() - q.y()) >= 1) return false;
    return p == q;
}

int32_t ClampCoord(int64_t v, double lo, double hi) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, static_cast<int64_t>(lo), static_cast<int64_t>(hi)));
}

}  // namespace

TKxDraw::TKxDraw(QPaintDevice* target, QPaintDevice* second, bool drawOnTarget)
    : font_(GraphFont()), metrics_(font_) {
    if (target && drawOnTarget) {
        ownedTarget_ = std::make_unique<QPainter>(target);
        target_ = ownedTarget_.get();
    }
    if (second) {
        ownedSecond_ = std::make_unique<QPainter>(second);
        second_ = ownedSecond_.get();
    }
    QRectF area;
    for (QPaintDevice* d : {target && drawOnTarget ? target : nullptr, second}) {
        if (d) area = area.united(QRectF(0, 0, d->width(), d->height()));
    }
    area_ = area;
    QPaintDevice* dpiSource = target ? target : second;
    if (dpiSource) resolution_ = std::max(dpiSource->logicalDpiX(), dpiSource->logicalDpiY());
    if (target_ && !second_) UseDirectLines(target);
    Init();
}

// The painter's per-line cost dominates curve drawing. On a plain 32-bit image that only this
// surface paints on, thin solid lines are written into the pixels directly, by the painter's
// own rules, so the picture stays the same.
void TKxDraw::UseDirectLines(QPaintDevice* target) {
    if (target->devType() != QInternal::Image || !target_->isActive()) return;
    auto* image = static_cast<QImage*>(target);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return;
    // A device pixel ratio would give the painter a transform the direct lines do not follow.
    if (image->devicePixelRatio() != 1 || !target_->transform().isIdentity()) return;
    if (target_->hasClipping()) return;
    // The painter already holds the image unshared, so bits() points at the pixels it paints.
    directLines_ = std::make_unique<TRasterLines>(reinterpret_cast<uint32_t*>(image->bits()),
                                                  static_cast<int32_t>(image->bytesPerLine() / 4),
                                                  image->width(), image->height());
}

TKxDraw::TKxDraw(QPainter& painter) : font_(GraphFont()), metrics_(font_) {
    target_ = &painter;
    restoreTarget_ = true;
    painter.save();
    if (QPaintDevice* d = painter.device()) {
        area_ = QRectF(0, 0, d->width(), d->height());
        resolution_ = std::max(d->logicalDpiX(), d->logicalDpiY());
    }
    Init();
}

TKxDraw::TKxDraw(NoDevice) : font_(GraphFont()), metrics_(font_) {
    area_ = QRectF(0, 0, 0, 0);
    Init();
}

void TKxDraw::Init() {
    clip_ = area_.adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin);
    font_ = GraphFont(DeviceScale());
    metrics_ = QFontMetrics(font_);
    Each([this](QPainter& p) { Prepare(p, smooth_); });
    ApplyFont();
    ApplyPen();
    ApplyBrush();
}

void TKxDraw::SetSmooth(bool smooth) {
    if (smooth == smooth_) return;
    Flush();
    smooth_ = smooth;
    Each([this](QPainter& p) { Prepare(p, smooth_); });
    ApplyFont();
    ApplyPen();
}

// The graph font asks for aliased glyphs; a smooth surface asks for antialiased ones.
void TKxDraw::ApplyFont() {
    QFont font = font_;
    if (smooth_)
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    metrics_ = QFontMetrics(font);
    Each([&font](QPainter& p) { p.setFont(font); });
}

template <typename F>
void TKxDraw::Stroke(F&& f) {
    if (!smooth_) {
        Each(f);
        return;
    }
    Each([&f](QPainter& p) {
        p.translate(0.5, 0.5);
        f(p);
        p.translate(-0.5, -0.5);
    });
}

TKxDraw::~TKxDraw() {
    Flush();
    if (restoreTarget_ && target_) target_->restore();
}

void TKxDraw::Flush() {
    if (pendingLines_.empty()) return;
    // The painter's thin lines cover the pixels from the smaller end along the main axis up to
    // the larger one, whatever their direction: a line running left or up misses its start
    // and colours its end. Its start pixel is added, so that every line covers where it
    // begins and joined segments never leave a gap where they turn.
    if (penWidth_ <= 1 && !smooth_) {
        batch_.clear();
        for (const QLineF& line : pendingLines_) {
            batch_.push_back(line);
            const QPointF d = line.p2() - line.p1();
            const double main = std::abs(d.x()) >= std::abs(d.y()) ? d.x() : d.y();
            if (main < 0) batch_.emplace_back(line.p1(), line.p1());  // a single pixel
        }
        std::swap(batch_, pendingLines_);
    }
    const int n = static_cast<int>(pendingLines_.size());
    if (directLines_ && directPen_) {
        // The same batch as the painter would get: its pixels depend on the lines before.
        directLines_->DrawBatch(pendingLines_.data(), n, directPixel_);
    } else {
        Stroke([this, n](QPainter& p) { p.drawLines(pendingLines_.data(), n); });
    }
    pendingLines_.clear();
}

template <typename F>
void TKxDraw::Each(F&& f) {
    if (target_) f(*target_);
    if (second_) f(*second_);
}

int32_t TKxDraw::DeviceScale() const {
    return std::max(1, resolution_ / 100);
}

void TKxDraw::ApplyPen() {
    Flush();
    QPen pen(ToQColor(penColor_));
    pen.setWidth(std::max(1, penWidth_));
    pen.setStyle(penStyle_ == TPenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    // A flat cap on a one-pixel pen leaves out the end pixel, so joined segments neither gap
    // nor overlap; wider pens get round ends and joins like the system's geometric pens.
    pen.setCapStyle(penWidth_ <= 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    Each([&pen](QPainter& p) { p.setPen(pen); });
    // Pending lines are drawn with the pen the painter holds, so this is noted only here.
    directPen_ = penStyle_ == TPenStyle::Solid && penWidth_ <= 1 && !smooth_;
    directPixel_ = pen.color().rgba();
}

void TKxDraw::ApplyBrush() {
    const QBrush brush =
        brushStyle_ == TBrushStyle::Clear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brushColor_));
    Each([&brush](QPainter& p) { p.setBrush(brush); });
}

void TKxDraw::SetPenColor(TColor color) {
    if (color == penColor_) return;
    penColor_ = color;
    ApplyPen();
}

void TKxDraw::SetPenWidth(int32_t width) {
    if (width == penWidth_) return;
    penWidth_ = width;
    ApplyPen();
}

void TKxDraw::SetPenStyle(TPenStyle style) {
    if (style == penStyle_) return;
    penStyle_ = style;
    ApplyPen();
}

void TKxDraw::SetBrushColor(TColor color) {
    Flush();
    brushColor_ = color;
    ApplyBrush();
}

void TKxDraw::SetBrushStyle(TBrushStyle style) {
    Flush();
    brushStyle_ = style;
    ApplyBrush();
}

void TKxDraw::SetFont(const QFont& font) {
    Flush();
    font_ = font;
    ApplyFont();
}

void TKxDraw::SetFontColor(TColor color) {
    fontColor_ = color;
}

void TKxDraw::MoveTo(int32_t x, int32_t y) {
    penPos_ = QPoint(x, y);
}

void TKxDraw::LineTo(int32_t x, int32_t y) {
    QPointF a = penPos_;
    penPos_ = QPoint(x, y);
    QPointF b = penPos_;
    if (SamePoint(a, b)) return;  // a zero-length line colours nothing
    if (!Within(clip_, a) || !Within(clip_, b)) {
        if (!ClipSegment(clip_, a, b)) return;
    }
    // Curves are thousands of short segments, and the painter's cost is per line. A solid
    // line that carries on straight along a row or column from where a pending one ends is
    // the same pixels as one longer line. Several curves drawn in turn each continue one of
    // the last few pending lines.
    if (penStyle_ == TPenStyle::Solid) {
        const size_t n = pendingLines_.size();
        for (size_t back = 1; back <= std::min(n, kMergeLookBack); ++back) {
            QLineF& last = pendingLines_[n - back];
            if (!SamePoint(last.p2(), a)) continue;
            const bool along = (a.y() == b.y() && last.p1().y() == a.y() &&
                                (a.x() - last.p1().x()) * (b.x() - a.x()) > 0) ||
                               (a.x() == b.x() && last.p1().x() == a.x() &&
                                (a.y() - last.p1().y()) * (b.y() - a.y()) > 0);
            if (along) {
                last.setP2(b);
                return;
            }
            break;  // another line ends here: keep the drawing order as it was
        }
    }
    pendingLines_.emplace_back(a, b);
    if (pendingLines_.size() >= kLineBatch) Flush();
}

void TKxDraw::SetPixel(int32_t x, int32_t y, TColor color) {
    Flush();
    if (x < area_.left() || x >= area_.right() || y < area_.top() || y >= area_.bottom()) return;
    const QColor c = ToQColor(color);
    Each([&](QPainter& p) { p.fillRect(QRect(x, y, 1, 1), c); });
}

void TKxDraw::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Flush();
    if (brushStyle_ == TBrushStyle::Clear) return;
    const int32_t l = ClampCoord(left, clip_.left(), clip_.right());
    const int32_t r = ClampCoord(right, clip_.left(), clip_.right());
    const int32_t t = ClampCoord(top, clip_.top(), clip_.bottom());
    const int32_t b = ClampCoord(bottom, clip_.top(), clip_.bottom());
    if (r <= l || b <= t) return;
    const QColor c = ToQColor(brushColor_);
    Each([&](QPainter& p) { p.fillRect(QRect(l, t, r - l, b - t), c); });
}

void TKxDraw::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    Flush();
    // Clamping a rectangle's edges to the margin area changes nothing that can be seen.
    const int32_t l = ClampCoord(std::min(x1, x2), clip_.left(), clip_.right());
    const int32_t r = ClampCoord(std::max(x1, x2), clip_.left(), clip_.right());
    const int32_t t = ClampCoord(std::min(y1, y2), clip_.top(), clip_.bottom());
    const int32_t b = ClampCoord(std::max(y1, y2), clip_.top(), clip_.bottom());
    if (r <= l || b <= t) return;
    const QRect box(l, t, r - l - 1, b - t - 1);
    Stroke([&box](QPainter& p) { p.drawRect(box); });
}

void TKxDraw::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    Flush();
    const int64_t l = std::min(x1, x2), r = std::max(x1, x2);
    const int64_t t = std::min(y1, y2), b = std::max(y1, y2);
    if (r <= l || b <= t) return;
    const QRectF box(static_cast<double>(l), static_cast<double>(t), static_cast<double>(r - l - 1),
                     static_cast<double>(b - t - 1));
    if (clip_.contains(box)) {
        const QRect ibox(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l - 1),
                         static_cast<int>(b - t - 1));
        Stroke([&ibox](QPainter& p) { p.drawEllipse(ibox); });
        return;
    }
    const double margin = std::max(1, penWidth_) + 2;
    bool insideAll = false;
    if (!EllipseOutlineMeets(box, area_.adjusted(-margin, -margin, margin, margin), insideAll)) {
        if (insideAll && brushStyle_ == TBrushStyle::Solid) {
            const QColor c = ToQColor(brushColor_);
            const QRect all = area_.toAlignedRect();
            Each([&](QPainter& p) { p.fillRect(all, c); });
        }
        return;
    }
    DrawFarPolygon(EllipsePolygon(box));
}

void TKxDraw::Polygon(const std::vector<QPoint>& points) {
    Flush();
    if (points.empty()) return;
    bool near = true;
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const QPoint& q : points) {
        near = near && Within(clip_, QPointF(q));
        poly << q;
    }
    if (near) {
        Stroke([&poly](QPainter& p) { p.drawPolygon(poly); });
        return;
    }
    DrawFarPolygon(QPolygonF(poly));
}

void TKxDraw::FillTranslucentPolygon(const std::vector<QPoint>& points, TColor color,
                                     int alpha) {
    Flush();
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const QPoint& q : points) poly << QPointF(q);
    const QPolygonF inside = ClipPolygon(poly, clip_);
    if (inside.size() < 3) return;
    QColor fill = ToQColor(color);
    fill.setAlpha(std::clamp(alpha, 0, 255));
    Each([&](QPainter& p) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPolygon(inside);
        p.restore();
    });
}

void TKxDraw::DrawFarPolygon(const QPolygonF& polygon) {
    if (brushStyle_ == TBrushStyle::Solid) {
        const QPolygonF inside = ClipPolygon(polygon, clip_);
        if (inside.size() >= 3) {
            Stroke([&inside](QPainter& p) {
                const QPen pen = p.pen();
                p.setPen(Qt::NoPen);
                p.drawPolygon(inside);
                p.setPen(pen);
            });
        }
    }
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        QPointF a = polygon[i], b = polygon[(i + 1) % n];
        if (!ClipSegment(clip_, a, b)) continue;
        const QLineF line(a, b);
        Stroke([&line](QPainter& p) { p.drawLine(line); });
    }
}

void TKxDraw::TextOut(int32_t x, int32_t y, const std::string& text) {
    Flush();
    if (!Within(clip_, QPointF(x, y))) return;  // too far away to reach the area
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (brushStyle_ == TBrushStyle::Solid) {
        const QRect back(x, y, metrics_.horizontalAdvance(s), metrics_.height());
        const QColor c = ToQColor(brushColor_);
        Each([&](QPainter& p) { p.fillRect(back, c); });
    }
    const QPoint baseline(x, y + metrics_.ascent());
    const QPen textPen(ToQColor(fontColor_));
    Each([&](QPainter& p) {
        const QPen pen = p.pen();
        p.setPen(textPen);
        p.drawText(baseline, s);
        p.setPen(pen);
    });
}

int32_t TKxDraw::TextWidth(const std::string& text) const {
    return metrics_.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int32_t TKxDraw::TextHeight(const std::string&) const {
    return metrics_.height();
}
