// TWindowGeometry: remembers a window's place, size and maximised state between runs in the
// per-user settings store ("Window Geometry" group, one value per window).
#pragma once

#include <QObject>
#include <QString>

class QWidget;

class TWindowGeometry : public QObject {
    Q_OBJECT

  public:
    // What a window gets on the first run, before anything was remembered.
    enum class TFirstRun { Keep, TwoThirdsCentred };

    // Restores window's geometry now (it is a child of the window) and writes it back whenever
    // the window is hidden or the program ends.
    TWindowGeometry(QWidget* window, const QString& key, TFirstRun firstRun = TFirstRun::Keep);

    void Save() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    QString key_;
};
