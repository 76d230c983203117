// The status line at the bottom of the main window: messages on the left and the mouse
// coordinate read-out on the right, which widens to fit its text.
#pragma once

#include <QFrame>

class QLabel;

class TStatusArea : public QFrame {
    Q_OBJECT

  public:
    static constexpr int kHeight = 21;

    explicit TStatusArea(QWidget* parent = nullptr);

    void ShowMessage(const QString& text);
    QString Message() const;
    // Shows the read-out and sizes the panel to it.
    void ShowCoordinates(const QString& text);

    QLabel* StatusLine;
    QLabel* CoordsPanel;
};
