// TAlignableScrollBar: a scroll bar that can keep itself against one side of its parent,
// spanning that side, with its own thickness; otherwise an ordinary scroll bar.
#pragma once

#include <QScrollBar>

enum class TAlign { None, Top, Bottom, Left, Right, Client };

class TAlignableScrollBar : public QScrollBar {
    Q_OBJECT

  public:
    explicit TAlignableScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    TAlign Align() const { return align_; }
    // Places the bar at once and again whenever the parent is resized. Sibling controls are not
    // taken into account: combine several aligned controls with a layout instead.
    void SetAlign(TAlign align);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Watch(QWidget* parent);
    void Place();

    TAlign align_ = TAlign::None;
    QWidget* watched_ = nullptr;
};
