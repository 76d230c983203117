// The graph-list splitter and its remembered place.
#include "graph_list_splitter.h"

#include <QEvent>
#include <QResizeEvent>
#include <QSettings>
#include <algorithm>

#include "settings_store.h"

namespace {

constexpr char kHeightKey[] = "Layout/GraphListHeight";
constexpr int kMinGraphHeight = 20;  // the graph view stays a visible strip

}  // namespace

TGraphListSplitter::TGraphListSplitter(QWidget* graphArea, QWidget* bottom, int bottomHeight,
                                       QWidget* parent)
    : QSplitter(Qt::Vertical, parent), bottom_(bottom), wanted_(bottomHeight) {
    setObjectName(QStringLiteral("GraphListSplitter"));
    setChildrenCollapsible(false);
    setHandleWidth(5);
    addWidget(graphArea);
    addWidget(bottom);
    graphArea->setMinimumHeight(kMinGraphHeight);
    // Together with the non-collapsible children this keeps the user from dragging the bottom part
    // below its initial height.
    bottom->setMinimumHeight(bottomHeight);
    // A taller window gives the graph the room; the list keeps its height.
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    {
        QSettings store(kSettingsOrganization, kSettingsApplication);
        // A missing entry reads as 0 and a stored height below the minimum is raised: with
        // bottomHeight 150, a stored 90 gives 150 and a stored 240 stays 240.
        wanted_ = std::max(bottomHeight, store.value(QLatin1String(kHeightKey), 0).toInt());
    }
    bottom->installEventFilter(this);
    // Saved at each move of the handle, so nothing has to be written on destruction.
    connect(this, &QSplitter::splitterMoved, this, [this] {
        QSettings store(kSettingsOrganization, kSettingsApplication);
        store.setValue(QLatin1String(kHeightKey), BottomHeight());
    });
}

int TGraphListSplitter::BottomHeight() const {
    return bottom_->height();
}

void TGraphListSplitter::SetBottomHeight(int height) {
    // Remembered even when it cannot be applied yet, because resizeEvent uses it later.
    wanted_ = std::max(height, bottom_->minimumHeight());
    const int total = this->height() - handleWidth();
    if (total <= 0) return;  // applied at the first resize
    // At height 605 with a 5 pixel handle, 600 are shared out; a wanted 200 leaves 400 for the
    // graph.
    setSizes({std::max(total - wanted_, 0), wanted_});
}

void TGraphListSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    // The wanted height is applied once, at the first real size. Later resizes follow the stretch
    // factors and keep the user's place.
    if (placed_ || event->size().height() <= 0) return;
    placed_ = true;
    SetBottomHeight(wanted_);
}

bool TGraphListSplitter::eventFilter(QObject* watched, QEvent* event) {
    // Only observes: the event is passed on, and an unset callback is skipped.
    if (watched == bottom_ && event->type() == QEvent::Resize && OnBottomResized)
        OnBottomResized(bottom_->height());
    return QSplitter::eventFilter(watched, event);
}
