// The owner-drawn list of the shown graph type's graphs: each line in its graph's colour (grey
// when hidden or faulty), parametric lines as "X=..., Y=...", the blank last line empty.
#pragma once

#include <QListView>
#include <QStyledItemDelegate>
#include <functional>

class TGraphListModel;

class TGraphLineDelegate : public QStyledItemDelegate {
  public:
    TGraphLineDelegate(const TGraphListModel* model, std::function<int()> graphType,
                       QObject* parent)
        : QStyledItemDelegate(parent), model_(model), graphType_(std::move(graphType)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    const TGraphListModel* model_;
    std::function<int()> graphType_;
};

class TGraphListBox : public QListView {
    Q_OBJECT

  public:
    static constexpr int kItemHeight = 13;

    TGraphListBox(TGraphListModel* model, std::function<int()> graphType,
                  QWidget* parent = nullptr);

    // -1 when no line is selected.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);

  signals:
    // A line was chosen with the mouse or a selection key.
    void LineClicked();
    // A printable character was typed while the list had the focus.
    void CharTyped(const QString& text);
    void FocusLost();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    TGraphListModel* model_;
};
