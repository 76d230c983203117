// TDrawingLine: a straight segment over the graph between two ends that can be dragged one at
// a time, thin or thick, with an arrow head at end 1 or at both ends. Its element is the
// rectangle spanned by the ends with a 10-pixel margin; presses it does not take along the
// segment go to the lines under it (LineAt) or to the graph view.
#pragma once

#include "line_ring.h"
#include "movable_label.h"

// Room around the ends inside a line's element.
inline constexpr int32_t kLineMargin = 10;

class TDrawingLine : public TMovableLabel {
  public:
    // Joins the ring, which must outlive the line.
    explicit TDrawingLine(TLineRing& ring);
    ~TDrawingLine() override;

    // 0 no arrow head; 1 a head at end 1; 2 heads at both ends.
    uint8_t Arrows = 0;
    // 0 none; 1 or 2: the end the last hit test found under the pointer.
    int32_t GrabbedEnd = 0;
    Real WorldX1 = 0, WorldY1 = 0, WorldX2 = 0, WorldY2 = 0;

    TDrawingLine* Next() const { return next_; }
    // Pen width, 1 thin or 2 thick; the line's colour is its FontColor.
    int32_t PenWidth() const { return penWidth_; }
    void SetPenWidth(int32_t width);
    // The ends in element coordinates.
    QPoint End1() const { return end1_; }
    QPoint End2() const { return end2_; }

    // Hit tolerance t = w * round(10 sin(pi/8)) + 3 = 4w + 3 pixels for pen width w.
    int32_t Tolerance() const;
    // In element coordinates; sets GrabbedEnd when (x, y) is less than t from an end in both
    // x and y, else hits within t of the straight line through both ends.
    bool HitTest(int32_t x, int32_t y);
    // This line if it is hit, otherwise the first other visible line of the ring, from Next
    // on, whose element holds the point and that is hit there; none when no line is.
    TDrawingLine* LineAt(int32_t x, int32_t y);
    // End n (1 or 2) in graph-view coordinates.
    QPoint EndPoint(int n) const;
    // Puts end n at the view point p, the other end staying where it is.
    void SetEnd(int n, QPoint p);
    // Exchanges the two ends (so a single head moves to the other end) and stores them.
    void ExchangeEnds();

    void PlaceFromWorld() override;
    void StoreWorldPosition() override;
    void DrawScaled(TKxDraw& surface, int32_t W, int32_t H) const override;
    // Draws the segment with DrawScaled over the whole view, then 4 x 4 black squares on the
    // ends when selected.
    void Paint(TKxDraw& surface, QPainter& painter) const override;
    bool IsLine() const override { return true; }
    // With an end grabbed, that end follows the pointer (element coordinates) and the world
    // ends are stored; otherwise the whole line moves as a text box does.
    void DragStep(QPoint pointer) override;

  private:
    friend class TLineRing;
    TLineRing& ring_;
    TDrawingLine* next_ = nullptr;
    int32_t penWidth_ = 1;
    QPoint end1_, end2_;
};

// The object as a line, or none when it is a text box (or none).
inline TDrawingLine* AsLine(TMovableLabel* object) {
    return object && object->IsLine() ? static_cast<TDrawingLine*>(object) : nullptr;
}
