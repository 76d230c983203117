// TMovableLabel: a text box laid over the graph view, and the base of the drawn line. It keeps
// its place in view pixels and in world coordinates, follows its text in size, paints itself on
// the view and draws itself onto any other surface (print, copy, CLI). No widgets.
#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing_font.h"
#include "graph_color.h"
#include "graph_mapping.h"
#include "graph_type.h"
#include "real.h"

class QPainter;
class TKxDraw;

enum class TTextAlign : uint8_t { Left = 0, Center = 1, Right = 2 };

// View pixels of drawing objects stay within this magnitude, so that a far world position (a
// box zoomed far out of view) cannot overflow the arithmetic of its bounds.
inline constexpr int32_t kFarObjectPixel = 1 << 29;

class TMovableLabel {
  public:
    using TNotify = std::function<void(TMovableLabel&)>;
    using TDragNotify = std::function<void(TMovableLabel&, int32_t dx, int32_t dy)>;

    TMovableLabel();
    virtual ~TMovableLabel() = default;
    TMovableLabel(const TMovableLabel&) = delete;
    TMovableLabel& operator=(const TMovableLabel&) = delete;

    // The element, in graph-view pixels.
    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    QRect BoundsRect() const { return QRect(left_, top_, width_, height_); }
    void SetPosition(int32_t left, int32_t top);
    void MoveBy(int32_t dx, int32_t dy) { SetPosition(left_ + dx, top_ + dy); }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // Lines separated by "\n"; the box takes the size of its text in its font.
    const std::string& Text() const { return text_; }
    void SetText(const std::string& utf8);
    const TDrawingFont& Font() const { return font_; }
    void SetFont(const TDrawingFont& font);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    TColor Color() const { return color_; }  // background
    void SetColor(TColor color);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // Where the box grows when its text changes size: a left-aligned box keeps its left edge,
    // a right-aligned one its right edge, a centred one its centre. The lines themselves are
    // always drawn from the left edge.
    TTextAlign Alignment() const { return alignment_; }
    void SetAlignment(TTextAlign alignment) { alignment_ = alignment; }

    bool Selected() const { return selected_; }
    // Repaints, then calls OnSelectionChanged.
    void SetSelected(bool selected);

    // Where inside the element the left button went down.
    QPoint DragOffset;
    // The in-place editor is open for this box: no drag starts.
    bool Editing = false;
    // World position of the element's top-left corner.
    Real WorldX = 0, WorldY = 0;
    // Anchored: the world position is kept and the pixel position follows it; not anchored:
    // the other way round.
    bool PWRAnchorToGraph = true;
    // While editing, a drag is not kept within the view.
    bool PointerFree = false;
    // The graph type the object is shown with, or kAllGraphTypes.
    TGraphType GraphTypes = kCartesianGraph;

    TNotify OnChanged;           // after each drag step
    TNotify OnSelectionChanged;  // after Selected changes
    TNotify OnRepaint;           // the object's look or place changed
    TDragNotify OnDrag;          // during a drag, with the displacement
    // The graph view's current mapping: its size and window bounds. Placement and DrawScaled
    // read it; without it the view counts as empty.
    std::function<TGraphMapping()> ViewMapping;

    // The virtual operations, in this order.
    // Calls OnChanged if set.
    virtual void NotifyChanged();
    // Anchored: the pixel position from the world position; otherwise StoreWorldPosition.
    // Then repaints if visible.
    virtual void PlaceFromWorld();
    // The world position from the pixel position.
    virtual void StoreWorldPosition();
    // Draws the object on a W x H surface at the place its world position maps to with the
    // view's window bounds; fonts, pens and arrow heads grow with the surface's DeviceScale.
    virtual void DrawScaled(TKxDraw& surface, int32_t W, int32_t H) const;

    // Paints the object on the graph view's own surface at its pixel place, with the focus
    // rectangle or end marks when selected. painter is the one under surface.
    virtual void Paint(TKxDraw& surface, QPainter& painter) const;
    virtual bool IsLine() const { return false; }
    // Whether a press at this view point lands on the object's element.
    bool ElementContains(QPoint viewPoint) const;

    // Dragging: BeginDrag remembers the grab point (element coordinates); DragStep moves the
    // element so the grab point follows the pointer (element coordinates, as the element would
    // see it before the move), calls OnDrag with the displacement, then NotifyChanged.
    void BeginDrag(QPoint offset);
    virtual void DragStep(QPoint pointer);
    void EndDrag() { dragging_ = false; }
    bool Dragging() const { return dragging_; }

    // The lines of a text: cut at every "\n"; a final "\n" adds no line.
    static std::vector<std::string> TextLines(const std::string& text);
    // Line j of a box is drawn j * LineSpacing() below its top: |character height| + 3.
    int32_t LineSpacing() const { return font_.PixelSize + 3; }

  protected:
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
    void Repaint() {
        if (OnRepaint) OnRepaint(*this);
    }
    TGraphMapping Mapping() const;
    // The view's window bounds on a W x H area.
    TGraphMapping ScaledMapping(int32_t W, int32_t H) const;
    bool autoSize_ = true;

  private:
    void AdjustSize();

    int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    std::string text_;
    TDrawingFont font_;
    TColor fontColor_ = kColorBlack;
    TColor color_ = kColorWhite;
    bool transparent_ = true;
    TTextAlign alignment_ = TTextAlign::Left;
    bool selected_ = false;
    bool dragging_ = false;
};

// A view pixel held within +-kFarObjectPixel.
int32_t ClampObjectPixel(int64_t pixel);
// World coordinates of a view pixel that map back to exactly that pixel: PixelToWorldX/Y,
// moved by the few units in the last place that truncation may need, so that storing a
// position and placing it again never shifts an object by a pixel.
Real StoredWorldX(const TGraphMapping& mapping, int32_t px);
Real StoredWorldY(const TGraphMapping& mapping, int32_t py);

// A dotted outline drawn by inverting every other pixel of the rectangle's border.
void DrawFocusRect(QPainter& painter, const QRect& rect);
