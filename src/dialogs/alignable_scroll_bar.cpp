// TAlignableScrollBar: follows its parent's size through an event filter.
#include "alignable_scroll_bar.h"

#include <QEvent>

// The parent passed to the base constructor is set before this class's event override can run, so
// its filter is installed here by hand.
TAlignableScrollBar::TAlignableScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    Watch(parent);
}

// With TAlign::None the bar simply keeps the geometry it has, because Place returns before
// touching it.
void TAlignableScrollBar::SetAlign(TAlign align) {
    align_ = align;
    Place();
}

// Keeps the filter on one widget at a time. Without the removal, resizes of a former parent would
// still be delivered to this bar.
void TAlignableScrollBar::Watch(QWidget* parent) {
    if (watched_ == parent) return;
    if (watched_) watched_->removeEventFilter(this);
    watched_ = parent;
    if (watched_) watched_->installEventFilter(this);
}

// A new parent needs the filter moved to it and the bar placed at once, since it may not be
// resized for a long time.
bool TAlignableScrollBar::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        Watch(parentWidget());
        Place();
    }
    return QScrollBar::event(event);
}

bool TAlignableScrollBar::eventFilter(QObject* watched, QEvent* event) {
    // The parent already has its new size when the event arrives. The result comes from the base
    // class, so the parent still handles its own resize.
    if (watched == watched_ && event->type() == QEvent::Resize) Place();
    return QScrollBar::eventFilter(watched, event);
}

void TAlignableScrollBar::Place() {
    QWidget* parent = parentWidget();
    if (!parent || align_ == TAlign::None) return;
    const QRect area = parent->contentsRect();
    // The thickness is a fixed one the owner set, else the style's.
    const int w = minimumWidth() == maximumWidth() ? minimumWidth() : sizeHint().width();
    const int h = minimumHeight() == maximumHeight() ? minimumHeight() : sizeHint().height();
    switch (align_) {
        case TAlign::Top:
            setGeometry(area.left(), area.top(), area.width(), h);
            break;
        case TAlign::Bottom:
            // QRect::bottom() is top + height - 1, hence the + 1. In an area of rows 0 to 99 a bar
            // 17 high starts at 99 - 17 + 1 = 83 and ends on row 99. The right side works the same
            // way.
            setGeometry(area.left(), area.bottom() - h + 1, area.width(), h);
            break;
        case TAlign::Left:
            setGeometry(area.left(), area.top(), w, area.height());
            break;
        case TAlign::Right:
            setGeometry(area.right() - w + 1, area.top(), w, area.height());
            break;
        case TAlign::Client:
            setGeometry(area);
            break;
        case TAlign::None:
            break;
    }
}
