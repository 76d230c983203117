// The toolbar at the right edge of the graph: zoom commands and the mouse-mode buttons,
// laid out at fixed pixel positions.
#pragma once

#include <QFrame>

#include "mouse_mode.h"

class QButtonGroup;
class QToolButton;

class TGraphToolbar : public QFrame {
    Q_OBJECT

  public:
    static constexpr int kWidth = 33;

    explicit TGraphToolbar(QWidget* parent = nullptr);

    TMouseMode MouseMode() const;
    // Presses the mode's button without emitting MouseModeChanged.
    void SetMouseMode(TMouseMode mode);

    QToolButton* ZoomOutButton;
    QToolButton* ZoomInButton;
    QToolButton* CenterButton;
    QToolButton* ZoomButton;
    QToolButton* ProportionalButton;
    QToolButton* ArrowButton;
    QToolButton* DrawingTextButton;
    QToolButton* LineButton;
    QToolButton* TraceButton;

  signals:
    // A mode button was clicked by the user.
    void MouseModeChanged(TMouseMode mode);

  private:
    QButtonGroup* modeGroup_;
};
