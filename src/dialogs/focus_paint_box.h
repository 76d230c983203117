// TFocusPaintBox: a paint surface that can take the keyboard focus, gets the arrow keys and
// hosts child controls. It never erases its background: the owner's painting covers it all.
#pragma once

#include <QWidget>
#include <functional>

class QPainter;

class TFocusPaintBox : public QWidget {
    Q_OBJECT

  public:
    explicit TFocusPaintBox(QWidget* parent = nullptr);

    // Events the owner sets; an unset one does nothing (keys then go on to the parent).
    std::function<void(QPainter& painter, const QRect& dirty)> OnPaint;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(QMouseEvent* event)> OnMouseDown;
    std::function<void(QMouseEvent* event)> OnMouseMove;
    std::function<void(QMouseEvent* event)> OnMouseUp;
    std::function<void(QWheelEvent* event)> OnMouseWheel;
    std::function<void(QKeyEvent* event)> OnKeyDown;
    std::function<void(QKeyEvent* event)> OnKeyUp;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool pressedInside_ = false;
};
