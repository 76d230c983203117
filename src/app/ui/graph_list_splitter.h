// TGraphListSplitter: the splitter between the graph view and the graph list with its entry
// area, so that a user with many graphs can see more lines. It starts where the fixed layout
// put the list, never makes the bottom lower than that, and remembers its place per user.
#pragma once

#include <QSplitter>
#include <functional>

class TGraphListSplitter : public QSplitter {
    Q_OBJECT

  public:
    // graphArea above, bottom (list and entry area) below at least bottomHeight pixels high.
    TGraphListSplitter(QWidget* graphArea, QWidget* bottom, int bottomHeight,
                       QWidget* parent = nullptr);

    // Called with the bottom part's height whenever it changes (the list follows it).
    std::function<void(int height)> OnBottomResized;

    int BottomHeight() const;
    // Moves the splitter so that the bottom part is this high (at least its minimum).
    void SetBottomHeight(int height);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* bottom_;
    int wanted_;  // the bottom height to apply once the splitter has a size
    bool placed_ = false;
};
