// The set of drawing objects of a graph view.
#include "drawing_objects.h"

#include <algorithm>

// The lines go while ring_ still exists, because each line's destructor removes itself from the
// ring.
TDrawingObjects::~TDrawingObjects() {
    stack_.clear();
}

TMovableLabel& TDrawingObjects::AddTextBox() {
    return Adopt(std::make_unique<TMovableLabel>());
}

TDrawingLine& TDrawingObjects::AddLine() {
    auto line = std::make_unique<TDrawingLine>(ring_);
    // The reference is taken before the move and stays valid: the stack owns pointers, so shifting
    // its entries does not move the objects.
    TDrawingLine& ref = *line;
    stack_.insert(stack_.begin(), std::move(line));
    return ref;
}

// Ownership passes to the stack. A line joined its ring when it was constructed, so nothing is
// added to the ring here.
TMovableLabel& TDrawingObjects::Adopt(std::unique_ptr<TMovableLabel> object) {
    stack_.push_back(std::move(object));
    return *stack_.back();
}

// Compares addresses only and does not read through the pointer. After a match, other pointers to
// the object dangle.
void TDrawingObjects::Delete(const TMovableLabel* object) {
    const auto it = std::find_if(stack_.begin(), stack_.end(),
                                 [object](const auto& o) { return o.get() == object; });
    if (it != stack_.end()) stack_.erase(it);
}

void TDrawingObjects::Clear() {
    stack_.clear();
    // Called once the stack is empty, so a handler already sees a set without objects.
    if (OnCleared) OnCleared();
}

bool TDrawingObjects::Contains(const TMovableLabel* object) const {
    return std::any_of(stack_.begin(), stack_.end(),
                       [object](const auto& o) { return o.get() == object; });
}

void TDrawingObjects::PlaceAll() {
    for (const auto& o : stack_) o->PlaceFromWorld();
}

bool TDrawingObjects::ShownWith(const TMovableLabel& object, TGraphType type) {
    return object.GraphTypes == type || object.GraphTypes == kAllGraphTypes;
}

// Sets visibility both ways, so objects of the previous graph type are hidden in the same pass.
void TDrawingObjects::ShowGraphType(TGraphType type) {
    for (const auto& o : stack_) o->SetVisible(ShownWith(*o, type));
}

std::vector<TMovableLabel*> TDrawingObjects::SelectedObjects() const {
    std::vector<TMovableLabel*> selected;
    for (const auto& o : stack_) {
        if (o->Selected()) selected.push_back(o.get());
    }
    return selected;
}

bool TDrawingObjects::AnySelected() const {
    return std::any_of(stack_.begin(), stack_.end(), [](const auto& o) { return o->Selected(); });
}

void TDrawingObjects::DeselectAll() {
    for (const auto& o : stack_) {
        if (o->Selected()) o->SetSelected(false);
    }
}

// Searches from the back of the stack, where the topmost object is. Only the element's area counts
// here, so a line can be returned for a point well away from its segment.
TMovableLabel* TDrawingObjects::ElementAt(QPoint p) const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if ((*it)->Visible() && (*it)->ElementContains(p)) return it->get();
    }
    return nullptr;
}

TMovableLabel* TDrawingObjects::PressTarget(QPoint p) const {
    TMovableLabel* top = ElementAt(p);
    if (!top || !top->IsLine()) return top;
    auto* line = static_cast<TDrawingLine*>(top);
    // LineAt expects coordinates relative to the line it starts from. A null result leaves the
    // press to the graph view.
    return line->LineAt(p.x() - line->Left(), p.y() - line->Top());
}

void TDrawingObjects::PaintAll(TKxDraw& surface, QPainter& painter) const {
    for (const auto& o : stack_) {
        if (o->Visible()) o->Paint(surface, painter);
    }
}

// Chooses by graph type and ignores Visible, so the result does not depend on what the view is
// showing at the moment.
void TDrawingObjects::DrawScaledAll(TKxDraw& surface, int32_t W, int32_t H, TGraphType type) const {
    for (const auto& o : stack_) {
        if (ShownWith(*o, type)) o->DrawScaled(surface, W, H);
    }
}
