/*
 * Shows the data lists as boxed cells in a table view and hands left clicks to a callback. The
 * delegate asks the model what kind of cell it has to paint and takes an item's number from the
 * list behind the column; headers and cells shorten their texts by the same margin. The model
 * counts columns and rows from 0 and the callers of TDataGrid count from 1, so the grid converts
 * at its borders. SetCurrentCell changes the stored position and the view's selection together.
 */
#include "data_grid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "cell_text.h"
#include "data_list.h"
#include "data_list_table_model.h"

namespace {

using Cell = TDataListTableModel::Cell;

constexpr int kTextMargin = 2;  // each side of a cell's text

}  // namespace

TDataGridHeader::TDataGridHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setDefaultAlignment(Qt::AlignCenter);
}

void TDataGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    opt.textAlignment = Qt::AlignCenter;
    opt.state |= QStyle::State_Raised;
    if (isEnabled()) opt.state |= QStyle::State_Enabled;
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    opt.text = ShortenToWidth(text, fontMetrics(), rect.width() - 2 * kTextMargin);
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
}

// The boxes' inside comes from the application palette because the grid overwrites its own Base
// with the button colour. It is read once, here.
TDataCellDelegate::TDataCellDelegate(const TDataListTableModel* model, QObject* parent)
    : QStyledItemDelegate(parent),
      model_(model),
      windowColor_(QApplication::palette().color(QPalette::Base)) {}

void TDataCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const Cell cell = model_->CellAt(index.row(), index.column());
    // Leaves before save(), so nothing needs restoring and the viewport's background stays
    // visible.
    if (cell == Cell::Beyond) return;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& pal = option.palette;
    painter->save();
    // A box one pixel larger than the cell on every side, so that neighbours share their edges.
    QRect box = option.rect.adjusted(-1, -1, 1, 1);
    // In an unscrolled grid the first column starts at x = 0, so the enlarged box would start at
    // -1 and lose its left line; this moves it back to 0.
    if (index.column() == 0) box.setLeft(box.left() + 1);
    painter->setPen(pal.color(QPalette::Disabled, QPalette::Text));
    // This brush fills item boxes and new-item slots alike. Only an unselected slot is painted
    // over below, so a selected slot keeps the highlight.
    painter->setBrush(selected ? pal.color(QPalette::Active, QPalette::Highlight) : windowColor_);
    // A one-pixel pen draws one pixel beyond the given width and height: a box 82 wide is passed
    // as 81 to cover 82.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    if (cell == Cell::Item) {
        const Real x = model_->ListAt(index.column())->GetItem(index.row());
        const QString text =
            CellNumberText(x, option.fontMetrics, option.rect.width() - 2 * kTextMargin);
        painter->setPen(selected ? pal.color(QPalette::Active, QPalette::HighlightedText)
                                 : pal.color(QPalette::Active, QPalette::Text));
        painter->drawText(option.rect, Qt::AlignCenter, text);
    } else if (!selected) {
        // The new-item slot: an empty frame in the grid's colour.
        painter->fillRect(box.adjusted(1, 1, -1, -1), pal.color(QPalette::Button));
    }
    painter->restore();
}

TDataGrid::TDataGrid(TDataListTableModel* model, QWidget* parent)
    : QTableView(parent), model_(model) {
    setObjectName(QStringLiteral("DataGrid"));
    // The headers are replaced first, since the settings further down apply to whatever
    // horizontalHeader() and verticalHeader() return by then.
    setHorizontalHeader(new TDataGridHeader(Qt::Horizontal, this));
    setVerticalHeader(new TDataGridHeader(Qt::Vertical, this));
    setModel(model);
    setItemDelegate(new TDataCellDelegate(model, this));
    setFocusPolicy(Qt::NoFocus);  // typing goes to the entry field
    // The delegate draws the cell borders itself.
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The cells below a list's end show the grid's own colour.
    QPalette p = palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    viewport()->setPalette(p);
    setPalette(p);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Wide enough for a number of 8 significant digits, the shortest form a cell falls back to.
    horizontalHeader()->setDefaultSectionSize(
        fontMetrics().horizontalAdvance(QStringLiteral("-0.00000000")) + 4 * kTextMargin);
    horizontalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

// Adds the header row: with 5 model rows this is 6, and cells have rows 1 to 5.
int TDataGrid::RowCount() const {
    return model_->rowCount() + 1;
}

int TDataGrid::ColCount() const {
    return model_->columnCount() + 1;
}

void TDataGrid::SetCurrentCell(int col, int row) {
    col_ = col;
    row_ = row;
    const QModelIndex index = model_->index(row - 1, col - 1);
    // A header position such as column 0 becomes model column -1, which has no index. The position
    // is stored all the same, but nothing is selected.
    if (!index.isValid()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

QRect TDataGrid::CellRect(int col, int row) const {
    return visualRect(model_->index(row - 1, col - 1));
}

// The base handler is not called, so the view does not select by itself.
void TDataGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A click outside the table gives no index. Cells below a shorter list's end do have one, so
    // the callback must expect them.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    const int col = index.column() + 1, row = index.row() + 1;
    if (col == col_ && row == row_) return;  // re-selecting the current cell is always allowed
    if (OnSelectCell && !OnSelectCell(col, row)) return;
}

// Qt sends the second press of a quick pair as a double click; it is treated as one more press.
void TDataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TDataGrid::mouseMoveEvent(QMouseEvent*) {
    // Dragging selects nothing: the current cell moves by clicks only.
}

void TDataGrid::mouseReleaseEvent(QMouseEvent*) {}
