/*
 * Renders two SVG resources into cursors and returns references to the shared objects; an
 * unreadable resource yields the cross cursor.
 */
#include "app_cursors.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

QCursor LoadCursor(const QString& resource, int hotX, int hotY) {
    QPixmap pixmap(32, 32);
    // A new QPixmap has undefined contents, so it needs clearing before anything is drawn.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) return QCursor(Qt::CrossCursor);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    // Painting must finish before the pixmap is copied.
    painter.end();
    return QCursor(pixmap, hotX, hotY);
}

}  // namespace

const QCursor& HandCursor() {
    static const QCursor cursor = LoadCursor(QStringLiteral(":/cursors/HANDCURSOR.svg"), 14, 14);
    return cursor;
}

const QCursor& MagnifyingGlassCursor() {
    static const QCursor cursor =
        LoadCursor(QStringLiteral(":/cursors/MAGGLASSCURSOR.svg"), 11, 11);
    return cursor;
}
