// Dropping a status file on the main window.
#include "status_file_drop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

TStatusFileDrop::TStatusFileDrop(QWidget* window, std::function<bool()> canDiscard,
                                 std::function<bool(const QString&)> open)
    : QObject(window), window_(window), canDiscard_(std::move(canDiscard)), open_(std::move(open)) {
    window_->setAcceptDrops(true);
    // The drag reaches the deepest widget that takes drops (an entry field, say): the whole
    // application is watched, and only drops on this window are taken.
    qApp->installEventFilter(this);
}

QString TStatusFileDrop::DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
    return urls.front().toLocalFile();
}

bool TStatusFileDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = DroppedFile(drop->mimeData());
    if (file.isEmpty()) return QObject::eventFilter(watched, event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // Opened after the drop ends: the question and any message are modal, and the
        // dragging program must not wait for them.
        QTimer::singleShot(0, this, [this, file] {
            if (canDiscard_ && !canDiscard_()) return;
            if (open_) open_(file);
        });
    }
    return true;
}
