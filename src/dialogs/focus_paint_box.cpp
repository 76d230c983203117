// TFocusPaintBox: events forwarded to the owner's callbacks.
#include "focus_paint_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QWheelEvent>

// Routes Qt's virtual event handlers to optional callbacks, so an owner can paint and handle input
// without subclassing. A handler whose callback is unset does nothing of its own, passes a key to
// QWidget or ignores the wheel event. Clicks are built here from left press and release, joined by
// pressedInside_. Focus callbacks run after QWidget has handled the focus change.
TFocusPaintBox::TFocusPaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
}

bool TFocusPaintBox::event(QEvent* event) {
    // The arrow keys belong to the surface: they must not move the focus to a neighbour.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (OnKeyDown) {
                    // Accepting the override makes Qt deliver the arrow as an ordinary key press,
                    // which reaches keyPressEvent, instead of trying it as a shortcut first.
                    event->accept();
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return QWidget::event(event);
}

void TFocusPaintBox::paintEvent(QPaintEvent* event) {
    if (!OnPaint) return;
    QPainter painter(this);
    OnPaint(painter, event->rect());
}

void TFocusPaintBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressedInside_ = true;
    if (OnMouseDown) OnMouseDown(event);
}

void TFocusPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event);
}

void TFocusPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) OnMouseUp(event);
    if (event->button() == Qt::LeftButton) {
        // A left press dragged outside and released there gives OnMouseUp but no OnClick.
        const bool click = pressedInside_ && rect().contains(event->position().toPoint());
        pressedInside_ = false;
        if (click && OnClick) OnClick();
    }
}

// Qt sends this in place of the second press, so a double click runs OnMouseDown, OnMouseUp,
// OnClick, OnMouseDown, OnDblClick, OnMouseUp, OnClick.
void TFocusPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressedInside_ = true;
    if (OnMouseDown) OnMouseDown(event);
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick();
}

void TFocusPaintBox::wheelEvent(QWheelEvent* event) {
    if (OnMouseWheel)
        OnMouseWheel(event);
    else
        event->ignore();
}

void TFocusPaintBox::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown)
        OnKeyDown(event);
    else
        QWidget::keyPressEvent(event);
}

void TFocusPaintBox::keyReleaseEvent(QKeyEvent* event) {
    if (OnKeyUp)
        OnKeyUp(event);
    else
        QWidget::keyReleaseEvent(event);
}

void TFocusPaintBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (OnEnter) OnEnter();
}

void TFocusPaintBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (OnExit) OnExit();
}
