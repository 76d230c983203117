/*
 * Presents the program's data lists as a Qt table, one list per column and one item per row, with
 * an extra row at the bottom for appending. The lists live outside the model; rows_ and columns_
 * hold the size last announced to the views. Edits change a list first, then SyncRows compares the
 * new longest length with rows_ and announces the difference, and dataChanged follows for the
 * cells that moved. Lists added or removed other than through AddList and DeleteList need a
 * Reload, since SyncRows leaves columns_ alone.
 */
#include "data_list_table_model.h"

#include <algorithm>

#include "data_list.h"
#include "format_number.h"

TDataListTableModel::TDataListTableModel(QObject* parent) : QAbstractTableModel(parent) {
    rows_ = Rows();
    columns_ = DataListCount();
}

int32_t TDataListTableModel::Longest() const {
    int32_t longest = 0;
    for (int32_t i = 0; i < DataListCount(); ++i)
        longest = std::max(longest, DataListAt(i)->Count());
    return longest;
}

int TDataListTableModel::Rows() const {
    // Lists of 3 and 1 items give 4 rows, the last being the slot after the longest list. Without
    // lists there is no slot either, hence 0.
    return DataListCount() == 0 ? 0 : Longest() + 1;
}

int TDataListTableModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gets 0, as Qt expects of flat models.
    return parent.isValid() ? 0 : rows_;
}

int TDataListTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

TDataList* TDataListTableModel::ListAt(int column) const {
    // Checked against both the announced and the live count, which differ while a list is being
    // added or deleted.
    if (column < 0 || column >= columns_ || column >= DataListCount()) return nullptr;
    return DataListAt(column);
}

TDataListTableModel::Cell TDataListTableModel::CellAt(int row, int column) const {
    const TDataList* list = ListAt(column);
    if (list == nullptr || row < 0) return Cell::Beyond;
    if (row < list->Count()) return Cell::Item;
    // Only the row directly after a list's last item is its slot. With lists of 3 and 1 items in 4
    // rows, the second column has an item in row 0, the slot in row 1, and Beyond in rows 2 and 3.
    return row == list->Count() ? Cell::NewItemSlot : Cell::Beyond;
}

QVariant TDataListTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Cell cell = CellAt(index.row(), index.column());
    switch (role) {
        case CellRole:
            return static_cast<int>(cell);
        case Qt::DisplayRole:
            if (cell != Cell::Item) return {};
            // Cell::Item guarantees that the list exists and the row is in range, so neither is
            // checked again.
            return QString::fromStdString(
                FormatNumber(ListAt(index.column())->GetItem(index.row())));
        case Qt::TextAlignmentRole:
            return static_cast<int>(Qt::AlignCenter);
        default:
            return {};
    }
}

QVariant TDataListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        const TDataList* list = ListAt(section);
        return list ? QString::fromStdString(list->Name()) : QVariant();
    }
    // The last row is the append slot and gets no number: with 4 rows, sections 0 to 2 read 1 to 3
    // and section 3 is blank.
    if (section < 0 || section >= rows_ - 1) return QString();
    return QString::number(section + 1);
}

Qt::ItemFlags TDataListTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || CellAt(index.row(), index.column()) == Cell::Beyond)
        return Qt::NoItemFlags;
    // The append slot can be selected like an item; no cell is flagged editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void TDataListTableModel::SyncRows() {
    const int rows = Rows();
    if (rows > rows_) {
        // Qt takes the first and last new row, both inclusive: growing from 4 to 6 rows announces
        // 4 to 5. rows_ may change only between the begin and end calls.
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        // The rows going away hold nothing but empty cells by now.
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    // The row headers' numbers follow the last row.
    if (rows_ > 0) emit headerDataChanged(Qt::Vertical, std::max(0, rows_ - 2), rows_ - 1);
}

void TDataListTableModel::ColumnChanged(int column, int fromRow) {
    // The row count must be right first, because the indexes below are built from rows_.
    SyncRows();
    if (rows_ == 0 || column < 0 || column >= columns_) return;
    // Keeps the index valid when fromRow lies past the end of the table. Everything down to the
    // last row is repainted, since an insertion or deletion shifts all later items.
    fromRow = std::clamp(fromRow, 0, rows_ - 1);
    emit dataChanged(index(fromRow, column), index(rows_ - 1, column));
}

TDataList* TDataListTableModel::AddList(const std::string& name) {
    beginInsertColumns(QModelIndex(), columns_, columns_);
    TDataList* list = NewDataList(name);
    ++columns_;
    endInsertColumns();
    // Runs after endInsertColumns so that the row change is not nested in the column change. A
    // first list takes the table from 0 rows to at least 1.
    SyncRows();
    return list;
}

void TDataListTableModel::DeleteList(int column) {
    TDataList* list = ListAt(column);
    if (list == nullptr) return;
    beginRemoveColumns(QModelIndex(), column, column);
    DeleteDataList(list);
    --columns_;
    endRemoveColumns();
    // Removing the longest list can shorten the table, and removing the last one empties it.
    SyncRows();
}

void TDataListTableModel::RenameList(int column, const std::string& name) {
    TDataList* list = ListAt(column);
    if (list == nullptr) return;
    list->SetName(name);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void TDataListTableModel::SetItem(int column, int row, Real value) {
    TDataList* list = ListAt(column);
    if (list == nullptr || row < 0 || row >= list->Count()) return;
    list->SetItem(row, value);
    // Replacing a value moves nothing and changes no length, so one cell is announced and the rows
    // are not synced.
    emit dataChanged(index(row, column), index(row, column));
}

void TDataListTableModel::InsertItem(int column, int row, Real value) {
    TDataList* list = ListAt(column);
    // row may equal the count, which appends at the slot; SetItem and DeleteItem need an existing
    // item.
    if (list == nullptr || row < 0 || row > list->Count()) return;
    list->Insert(row, value);
    ColumnChanged(column, row);
}

void TDataListTableModel::DeleteItem(int column, int row) {
    TDataList* list = ListAt(column);
    if (list == nullptr || row < 0 || row >= list->Count()) return;
    list->Delete(row);
    ColumnChanged(column, row);
}

void TDataListTableModel::InsertRow(int row, Real value) {
    if (row < 0) return;
    for (int c = 0; c < columns_; ++c)
        if (DataListAt(c)->Count() >= row) DataListAt(c)->Insert(row, value);
    SyncRows();
    if (rows_ > 0 && columns_ > 0)
        emit dataChanged(index(std::min(row, rows_ - 1), 0), index(rows_ - 1, columns_ - 1));
}

void TDataListTableModel::DeleteRow(int row) {
    if (row < 0) return;
    for (int c = 0; c < columns_; ++c)
        if (DataListAt(c)->Count() > row) DataListAt(c)->Delete(row);
    SyncRows();
    if (rows_ > 0 && columns_ > 0)
        emit dataChanged(index(std::min(row, rows_ - 1), 0), index(rows_ - 1, columns_ - 1));
}

void TDataListTableModel::Reload() {
    // A reset makes views drop their indexes and read both counts afresh, so no separate row or
    // column signals are needed.
    beginResetModel();
    rows_ = Rows();
    columns_ = DataListCount();
    endResetModel();
}
