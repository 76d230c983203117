// TStatusFileDrop: a file dropped anywhere on the main window opens as a status file, asking to
// save changes first, as Open does. Text dropped on an entry field stays the field's.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

class TStatusFileDrop : public QObject {
    Q_OBJECT

  public:
    // canDiscard asks about unsaved changes (false: keep the work); open reads the file.
    TStatusFileDrop(QWidget* window, std::function<bool()> canDiscard,
                    std::function<bool(const QString&)> open);

    // The one local file the data names, or "" when it names none or several.
    static QString DroppedFile(const QMimeData* data);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<bool()> canDiscard_;
    std::function<bool(const QString&)> open_;
};
