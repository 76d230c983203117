// The data-list collection as a table for a grid view: one column per list, one row per item
// position and one more row for the new-item slot below the longest list. Cells are formatted
// only when a view asks for them, so a list of any length opens at once. Changes made through
// the model reach the collection and every view (a deleted list's column takes its width
// with it, the later columns keep theirs).
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <string>

#include "real.h"

class TDataList;

class TDataListTableModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum class Cell {
        Item,         // an existing item of the column's list
        NewItemSlot,  // the place just below the list's last item, where a new one is typed
        Beyond,       // further below the list's end: not selectable
    };
    // data(): CellRole gives the Cell as an int; DisplayRole the item in the current Numeric
    // Output form (FormatNumber).
    static constexpr int CellRole = Qt::UserRole + 1;

    explicit TDataListTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Columns: the list's name. Rows: the row number from 1, blank on the last row.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Cell CellAt(int row, int column) const;
    TDataList* ListAt(int column) const;  // nullptr outside the columns
    // The length of the longest list (the table has one row more).
    int32_t Longest() const;

    // Edits of the collection, column = the list's position, row = the item's index.
    TDataList* AddList(const std::string& name);
    // Destroys the list (DeleteDataList tells everything that listens for deleted lists).
    void DeleteList(int column);
    void RenameList(int column, const std::string& name);
    void SetItem(int column, int row, Real value);
    void InsertItem(int column, int row, Real value);  // row == length appends
    void DeleteItem(int column, int row);
    // Every list long enough to have an item at row (or to end just before it) gets value
    // inserted there; shorter lists are not changed.
    void InsertRow(int row, Real value);
    // Every list with an item at row loses it.
    void DeleteRow(int row);

    // After changes made elsewhere (an import, a status file opened): the table is rebuilt.
    void Reload();

  private:
    int Rows() const;
    // Tells views about rows that appeared or went away at the end after a change.
    void SyncRows();
    void ColumnChanged(int column, int fromRow);

    int rows_ = 0;  // what the views know
    int columns_ = 0;
};
