// Wheel zoom on the graph surface.
#include "graph_wheel_zoom.h"

#include <QWheelEvent>
#include <QWidget>

#include "graph_view.h"
#include "wheel_zoom.h"

// The view is the QObject parent and deletes this filter with itself.
TGraphWheelZoom::TGraphWheelZoom(TGraphView* view, QWidget* surface)
    : QObject(view), view_(view), surface_(surface) {
    surface_->installEventFilter(this);
}

bool TGraphWheelZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched != surface_ || event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    const int delta = wheel->angleDelta().y();
    if (delta == 0) return QObject::eventFilter(watched, event);  // a sideways wheel
    const QPointF at = wheel->position();
    view_->SetBounds(
        WheelZoomed(view_->Bounds(), surface_->width(), surface_->height(), at.x(), at.y(), delta));
    // The next scroll-bar move must start from the zoomed bounds, not from those before the wheel
    // turned.
    view_->ResetScrollOrigin();
    view_->ScheduleRedraw();
    wheel->accept();
    // Returning true keeps the used event from the surface; other events pass through untouched.
    return true;
}
