// Remembered window geometry.
#include "window_geometry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "settings_store.h"

namespace {

QString StoreKey(const QString& key) {
    return QStringLiteral("Window Geometry/") + key;
}

// About two thirds of the screen's free area, centred: a window that uses the screen.
void PlaceTwoThirdsCentred(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    QRect placed(QPoint(0, 0), free.size() * 2 / 3);
    placed.moveCenter(free.center());
    window->setGeometry(placed);
}

}  // namespace

TWindowGeometry::TWindowGeometry(QWidget* window, const QString& key, TFirstRun firstRun)
    : QObject(window), window_(window), key_(key) {
    setObjectName(key + QStringLiteral("Geometry"));
    const QSettings store(kSettingsOrganization, kSettingsApplication);
    const QByteArray saved = store.value(StoreKey(key_)).toByteArray();
    // A value that does not restore (another program's, a damaged file) counts as none.
    if (saved.isEmpty() || !window_->restoreGeometry(saved)) {
        if (firstRun == TFirstRun::TwoThirdsCentred) PlaceTwoThirdsCentred(window_);
    }
    window_->installEventFilter(this);
    // Windows still open when the program ends are never hidden first.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (window_->isVisible()) Save();
    });
}

void TWindowGeometry::Save() const {
    QSettings store(kSettingsOrganization, kSettingsApplication);
    store.setValue(StoreKey(key_), window_->saveGeometry());
}

bool TWindowGeometry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Hide && !window_->isMinimized()) Save();
    return QObject::eventFilter(watched, event);
}
