// TDrawingObjects: the text boxes and lines laid over one graph view, in their stacking order,
// with the ring of lines. It finds what a press lands on, places, shows and paints them all.
#pragma once

#include <QPoint>
#include <functional>
#include <memory>
#include <vector>

#include "drawing_line.h"
#include "line_ring.h"
#include "movable_label.h"

class TDrawingObjects {
  public:
    TDrawingObjects() = default;
    ~TDrawingObjects();
    TDrawingObjects(const TDrawingObjects&) = delete;
    TDrawingObjects& operator=(const TDrawingObjects&) = delete;

    // Bottom first: a later object gets the mouse first where elements overlap.
    const std::vector<std::unique_ptr<TMovableLabel>>& Stack() const { return stack_; }
    size_t Count() const { return stack_.size(); }
    bool Empty() const { return stack_.empty(); }
    TLineRing& Ring() { return ring_; }

    // A new text box goes on top of the stack, a new line to the bottom.
    TMovableLabel& AddTextBox();
    TDrawingLine& AddLine();
    // Takes an object made elsewhere (lines on this ring) at the top of the stack.
    TMovableLabel& Adopt(std::unique_ptr<TMovableLabel> object);
    // Frees the object; nothing when it is not one of these.
    void Delete(const TMovableLabel* object);
    // Frees every object, then calls OnCleared (not when the set itself goes).
    void Clear();
    std::function<void()> OnCleared;
    bool Contains(const TMovableLabel* object) const;

    // After every redraw: each object places itself from its world position.
    void PlaceAll();
    // Shows exactly the objects of the graph type and those of all types.
    void ShowGraphType(TGraphType type);
    static bool ShownWith(const TMovableLabel& object, TGraphType type);

    std::vector<TMovableLabel*> SelectedObjects() const;  // bottom first
    bool AnySelected() const;
    void DeselectAll();

    // The topmost visible object whose element holds the view point, or none.
    TMovableLabel* ElementAt(QPoint viewPoint) const;
    // What a press at the view point reaches: a text box under it, or the line that LineAt
    // finds from the line whose element is on top there; none when the press belongs to the
    // graph view.
    TMovableLabel* PressTarget(QPoint viewPoint) const;

    // Every visible object, bottom first, on the view's surface.
    void PaintAll(TKxDraw& surface, QPainter& painter) const;
    // The objects shown with the graph type, bottom first, onto another W x H surface.
    void DrawScaledAll(TKxDraw& surface, int32_t W, int32_t H, TGraphType type) const;

  private:
    TLineRing ring_;  // declared first: the lines leave it as they go
    std::vector<std::unique_ptr<TMovableLabel>> stack_;
};
