// The view's mouse and keys for text boxes and lines: what a press reaches, dragging held
// inside the view, the tools' presses, and the keys on a selection.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>

#include "command_host.h"
#include "drawing_commands.h"
#include "drawing_line.h"
#include "drawing_objects.h"
#include "drawing_text_edit.h"
#include "focus_paint_box.h"
#include "graph_toolbar.h"
#include "graph_view.h"
#include "work.h"

namespace {

constexpr int kKeyStep = 3;

}  // namespace

// ---- the mouse on the view

bool TDrawingCommands::eventFilter(QObject* watched, QEvent* event) {
    // Only addresses are compared: the filter also sees the last events of widgets that go.
    if (watched == textButton_ || watched == lineButton_) {
        if (event->type() == QEvent::MouseButtonPress)
            return ToolButtonPress(watched, static_cast<QMouseEvent*>(event));
        return false;
    }
    if (watched != box_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return MousePress(static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            return MouseMove(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            return MouseRelease(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonDblClick:
            return MouseDoubleClick(static_cast<QMouseEvent*>(event));
        case QEvent::KeyPress:
            return GraphPaintBoxKeyDown(static_cast<QKeyEvent*>(event));
        default:
            return false;
    }
}

bool TDrawingCommands::MousePress(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    WireAll();
    // Objects only take the mouse while the arrow tool is chosen; in the other modes every
    // press reaches the view, so the Text Box tool makes a new box even over an old one.
    TMovableLabel* target = ArrowMode() ? Objects().PressTarget(p) : nullptr;
    if (editor_->isVisible()) {
        if (target) return true;  // presses on drawing objects are ignored while typing
        box_->setFocus();         // elsewhere the view takes the focus, which ends the editing
        target = ArrowMode() ? Objects().PressTarget(p) : nullptr;
    }
    if (target) {
        if (button == Qt::LeftButton && !target->Editing) {
            dragged_ = target;
            target->BeginDrag(p - target->BoundsRect().topLeft());
        }
        DrawingTextMouseDown(*target, button, event->modifiers(),
                             event->globalPosition().toPoint());
        return true;
    }
    if (button != Qt::LeftButton) return false;  // the view's popup
    switch (view_->GetMouseMode()) {
        case TMouseMode::Arrow:
            Objects().DeselectAll();
            SetCurrentObject(nullptr);
            return false;  // the view takes the focus as well
        case TMouseMode::Text:
            box_->setFocus();
            CreateTextBox(p);
            return true;
        case TMouseMode::Line:
            box_->setFocus();
            CreateLine(p);
            return true;
        default:
            return false;
    }
}

bool TDrawingCommands::MouseMove(QMouseEvent* event) {
    if (dragged_ && (event->buttons() & Qt::LeftButton)) {
        // Qt cannot hold the pointer inside the view, so the grab point is held there instead:
        // nothing can be dropped out of reach.
        const QPoint p(std::clamp(event->position().toPoint().x(), 0, box_->width() - 1),
                       std::clamp(event->position().toPoint().y(), 0, box_->height() - 1));
        TMovableLabel* dragged = dragged_;
        if (box_->OnMouseMove) box_->OnMouseMove(event);  // the read-out follows
        dragged->DragStep(p - dragged->BoundsRect().topLeft());
        box_->setCursor(Qt::ArrowCursor);
        return true;
    }
    if (box_->OnMouseMove) box_->OnMouseMove(event);
    if (ArrowMode() && Objects().PressTarget(event->position().toPoint()))
        box_->setCursor(Qt::ArrowCursor);
    return true;
}

bool TDrawingCommands::MouseRelease(QMouseEvent* event) {
    if (!dragged_ || event->button() != Qt::LeftButton) return false;
    dragged_->EndDrag();
    if (TDrawingLine* line = AsLine(dragged_)) line->GrabbedEnd = 0;
    dragged_ = nullptr;
    return true;
}

bool TDrawingCommands::MouseDoubleClick(QMouseEvent* event) {
    if (editor_->isVisible() || !ArrowMode() || event->button() != Qt::LeftButton) return false;
    TMovableLabel* target = Objects().PressTarget(event->position().toPoint());
    if (!target) return false;
    if (target->IsLine()) return MousePress(event);
    DrawingTextDblClick(*target);
    return true;
}

bool TDrawingCommands::ToolButtonPress(QObject* button, QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (button == textButton_) {
        DrawingTextButtonMouseDown(event->button(), global);
    } else {
        LineButtonMouseDown(event->button(), global);
    }
    return event->button() == Qt::RightButton;
}

void TDrawingCommands::DrawingTextMouseDown(TMovableLabel& object, Qt::MouseButton button,
                                            Qt::KeyboardModifiers modifiers,
                                            const QPoint& globalPos) {
    if (editor_->isVisible()) return;
    box_->setFocus();
    if (!(modifiers & Qt::ShiftModifier) && !object.Selected()) Objects().DeselectAll();
    SetCurrentObject(&object);
    object.SetSelected(true);
    if (button == Qt::RightButton) {
        dragged_ = nullptr;
        (object.IsLine() ? menus_.LinePopupMenu : menus_.DrawingTextPopup)->popup(globalPos);
    }
}

// The dragged object moved by (dx, dy): the other selected ones follow, and every object
// takes the world position of its pixel position.
void TDrawingCommands::OnDrag(TMovableLabel& dragged, int32_t dx, int32_t dy) {
    for (TMovableLabel* o : Objects().SelectedObjects()) {
        if (o != &dragged) o->MoveBy(dx, dy);
    }
    for (const auto& o : Objects().Stack()) o->StoreWorldPosition();
}

// ---- keys

bool TDrawingCommands::GraphPaintBoxKeyDown(QKeyEvent* event) {
    const std::vector<TMovableLabel*> selected = Objects().SelectedObjects();
    if (selected.empty()) return false;  // the arrow keys scroll instead
    const int step = (event->modifiers() & Qt::ControlModifier) ? 1 : kKeyStep;
    int dx = 0, dy = 0;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (selected.size() == 1 && !selected[0]->IsLine()) EditTextBox(*selected[0]);
            return true;
        case Qt::Key_Delete:
            for (TMovableLabel* o : selected) {
                Forget(o);
                Objects().Delete(o);
            }
            SetCurrentObject(nullptr);
            SelectionChanged();
            return true;
        case Qt::Key_Left:
            dx = -step;
            break;
        case Qt::Key_Right:
            dx = step;
            break;
        case Qt::Key_Up:
            dy = -step;
            break;
        case Qt::Key_Down:
            dy = step;
            break;
        default:
            return false;
    }
    for (TMovableLabel* o : selected) {
        o->MoveBy(dx, dy);
        o->StoreWorldPosition();
    }
    Changed();
    return true;
}

// ---- the tool buttons

void TDrawingCommands::DrawingTextButtonMouseDown(Qt::MouseButton button, const QPoint& globalPos) {
    Objects().DeselectAll();
    if (button != Qt::RightButton) return;
    SetCurrentObject(nullptr);
    view_->SetMouseMode(TMouseMode::Text);
    menus_.DrawingTextPopup->popup(globalPos);
}

void TDrawingCommands::LineButtonMouseDown(Qt::MouseButton button, const QPoint& globalPos) {
    Objects().DeselectAll();
    if (button != Qt::RightButton) return;
    SetCurrentObject(nullptr);
    view_->SetMouseMode(TMouseMode::Line);
    menus_.LinePopupMenu->popup(globalPos);
}
