// TDataGrid: the Edit Data dialog's grid over the data-list table. Column 0 and row 0 of the
// dialog's grid are the headers (list names, row numbers); the owner decides every move of the
// current cell (a click asks OnSelectCell). Items and each list's new-item slot are drawn as
// boxes; the cells below a list's end are left empty.
#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

class TDataListTableModel;

// Headers whose texts are centred and shortened with "..." like the cells.
class TDataGridHeader : public QHeaderView {
    Q_OBJECT
  public:
    TDataGridHeader(Qt::Orientation orientation, QWidget* parent);

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

class TDataCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    TDataCellDelegate(const TDataListTableModel* model, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    const TDataListTableModel* model_;
    QColor windowColor_;  // the boxes' inside; the grid itself has the button colour
};

class TDataGrid : public QTableView {
    Q_OBJECT
  public:
    explicit TDataGrid(TDataListTableModel* model, QWidget* parent);

    TDataListTableModel* Model() const { return model_; }
    // The current cell in the dialog's numbering: column c >= 1 is list c-1, row r >= 1 item r-1.
    int Col() const { return col_; }
    int Row() const { return row_; }
    // The number of rows and columns the dialog's grid has, headers included.
    int RowCount() const;
    int ColCount() const;
    // Moves the current cell without asking OnSelectCell.
    void SetCurrentCell(int col, int row);
    // Asked when the user clicks a cell; true lets the current cell move there.
    std::function<bool(int col, int row)> OnSelectCell;
    // The rectangle of a cell of the dialog's grid on the viewport (tests click there).
    QRect CellRect(int col, int row) const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    TDataListTableModel* model_;
    int col_ = 1;
    int row_ = 1;
};
