// TKxDraw: the drawing surface through which every graph picture is painted. It keeps its own
// pen, brush and font and passes each operation to a QPainter over the target paint device
// (QImage, QPixmap, QPrinter, QSvgGenerator, ...) and, if given, over a second device as well;
// thin solid lines on a plain 32-bit image of its own are written into the pixels directly.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <memory>
#include <string>
#include <vector>

#include "graph_color.h"

class QPaintDevice;
class QPainter;
class TRasterLines;

enum class TPenStyle { Solid, Dotted };
enum class TBrushStyle { Solid, Clear };

// All coordinates are device pixels. Drawing is aliased (no antialiasing) so that a width-1
// line colours whole pixels in the pen colour, unless the surface is made smooth: lines, shapes
// and text are then antialiased, with lines through the centres of the pixels they name.
// Coordinates may be far outside the device (up to +-2^31): lines and shapes are clipped before
// they reach the painter.
//
// The operations are virtual so that tests can record them.
class TKxDraw {
  public:
    // Draws on target unless drawOnTarget is false, and on second when it is given (same
    // operations, same pen, brush and font). Starts with a black solid pen of width 1, a solid
    // white brush and GraphFont(DeviceScale()) in black. Either device must outlive the surface.
    explicit TKxDraw(QPaintDevice* target, QPaintDevice* second = nullptr,
                     bool drawOnTarget = true);
    // Draws through a painter that is already active (a widget's paint event, a printer page).
    // The painter's state is restored when the surface is released.
    explicit TKxDraw(QPainter& painter);
    virtual ~TKxDraw();
    TKxDraw(const TKxDraw&) = delete;
    TKxDraw& operator=(const TKxDraw&) = delete;

    virtual void SetPenColor(TColor color);
    virtual void SetPenWidth(int32_t width);
    virtual void SetPenStyle(TPenStyle style);
    virtual void SetBrushColor(TColor color);
    virtual void SetBrushStyle(TBrushStyle style);
    virtual void SetFont(const QFont& font);
    virtual void SetFontColor(TColor color);
    // Antialiased drawing from now on (off at first). Off, every pixel is as it always was.
    void SetSmooth(bool smooth);
    bool Smooth() const { return smooth_; }
    TColor PenColor() const { return penColor_; }
    int32_t PenWidth() const { return penWidth_; }
    TPenStyle PenStyle() const { return penStyle_; }
    TColor BrushColor() const { return brushColor_; }
    TBrushStyle BrushStyle() const { return brushStyle_; }
    const QFont& Font() const { return font_; }
    TColor FontColor() const { return fontColor_; }

    virtual void MoveTo(int32_t x, int32_t y);
    // A line from the pen position to (x, y), covering its start pixel; the pen moves there.
    // With a one-pixel pen the end pixel is left out of lines that run right or down along
    // their main axis; lines that run left or up colour it (the painter's own rule).
    virtual void LineTo(int32_t x, int32_t y);
    virtual void SetPixel(int32_t x, int32_t y, TColor color);
    // Fills with the brush; right and bottom edges excluded. Nothing with a clear brush.
    virtual void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // Outline with the pen over x1..x2-1, y1..y2-1, inside filled unless the brush is clear.
    virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The ellipse inscribed in the same box as Rectangle, outlined and filled likewise.
    virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    virtual void Polygon(const std::vector<QPoint>& points);
    // Fills the polygon in color at opacity alpha (0 to 255), without an outline, so that what
    // lies under it shows through (the shaded area of an integral). Pen and brush are kept.
    virtual void FillTranslucentPolygon(const std::vector<QPoint>& points, TColor color,
                                        int alpha);
    // Text (UTF-8) with its top-left corner at (x, y) in the font colour; behind it the
    // background is filled with the brush unless the brush is clear.
    virtual void TextOut(int32_t x, int32_t y, const std::string& text);

    int32_t TextWidth(const std::string& text) const;
    int32_t TextHeight(const std::string& text) const;
    QPoint PenPos() const { return penPos_; }
    // Lines are handed to the painter in batches; everything drawn so far reaches the devices
    // on Flush, on any other drawing operation or change of pen, and when the surface goes.
    void Flush();
    // The larger of the target's horizontal and vertical dots per inch.
    int32_t Resolution() const { return resolution_; }
    // Resolution / 100, at least 1: pens, ticks and symbols are this many times as wide.
    int32_t DeviceScale() const;

  protected:
    // For tests that only record: no device at all.
    struct NoDevice {};
    explicit TKxDraw(NoDevice);

  private:
    void Init();
    void ApplyPen();
    void ApplyBrush();
    void ApplyFont();
    // Runs a stroke on each painter, moved half a pixel when smooth so that a one-pixel line
    // covers the pixels it names instead of straddling two rows of them.
    template <typename F>
    void Stroke(F&& f);
    template <typename F>
    void Each(F&& f);
    void DrawFarPolygon(const QPolygonF& polygon);
    void UseDirectLines(QPaintDevice* target);

    std::vector<QLineF> pendingLines_;  // consecutive lines of the current pen, not yet drawn
    std::vector<QLineF> batch_;         // reused by Flush
    std::unique_ptr<QPainter> ownedTarget_, ownedSecond_;
    QPainter* target_ = nullptr;  // null when not drawing on the target
    QPainter* second_ = nullptr;
    // Set when thin solid lines may go straight into the target image's pixels.
    std::unique_ptr<TRasterLines> directLines_;
    bool directPen_ = false;    // the painter's pen is one the direct lines can draw
    uint32_t directPixel_ = 0;  // that pen's colour as the image holds it
    bool restoreTarget_ = false;
    bool smooth_ = false;
    TColor penColor_ = kColorBlack;
    int32_t penWidth_ = 1;
    TPenStyle penStyle_ = TPenStyle::Solid;
    TColor brushColor_ = kColorWhite;
    TBrushStyle brushStyle_ = TBrushStyle::Solid;
    QFont font_;
    QFontMetrics metrics_;
    TColor fontColor_ = kColorBlack;
    QPoint penPos_;
    int32_t resolution_ = 96;
    QRectF clip_;  // the devices' area with a margin; geometry beyond it is cut off first
    QRectF area_;  // the devices' area
};
