// TDataEntryDlg ("Edit Data"): creates, deletes, renames and fills the data lists in a grid,
// one column per list. Every change reaches the lists at once; the one closing button keeps
// them. Below the grid an entry field takes an expression for the current cell.
#pragma once

#include <QString>
#include <functional>

#include "data_dialog.h"
#include "help_context.h"

class QLabel;
class QPushButton;
class TDataGrid;
class TDataList;
class TDataListTableModel;
class TNumberEdit;

class TDataEntryDlg : public TDataDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcEditData;

    explicit TDataEntryDlg(QWidget* parent = nullptr);

    // Number used for the next default list name ("List%d"); 0 again whenever no lists exist.
    int ListCounter = 0;
    // True while RefreshGrid runs; CommitEntry then does nothing.
    bool Refreshing = false;
    // Called just before a list is destroyed.
    std::function<void(TDataList* list)> OnDeleteList;
    // The input box of Rename List: false when cancelled, else text holds the answer.
    std::function<bool(const QString& caption, const QString& prompt, QString& text)> InputBox;
    // The warning beep of a refused entry.
    std::function<void()> Beep;

    TDataGrid* Grid() const { return DataGrid; }

    // Rebuilds the controls from the lists: after every structural change and on showing.
    void RefreshGrid();
    // Stores the entry field into the current cell; false (error shown) when it is no number.
    bool CommitEntry();
    // Moves the current cell there if the cell exists and the entry could be stored.
    bool DataGridSelectCell(int col, int row);

    void AddListButtonClick();
    void DeleteListButtonClick();
    void RenameListButtonClick();
    void InsertItemButtonClick();
    void DeleteItemButtonClick();
    void InsertRowButtonClick();
    void DeleteRowButtonClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool EntryFieldKeyDown(int key, bool ctrl);
    // The current list and its length; nullptr when there are no lists.
    TDataList* CurrentList() const;
    int CurrentLength() const;
    bool RowHoldsItem() const;
    // Puts the current cell into the entry field: its value, or nothing at a new-item slot.
    void LoadEntry();
    void DeleteCurrentItem();
    void FocusEntry();

    TDataListTableModel* model_;
    QLabel* Panel1;
    QPushButton* AddListButton;
    QPushButton* DeleteListButton;
    QPushButton* RenameListButton;
    TDataGrid* DataGrid;
    TNumberEdit* EntryField;
    QPushButton* InsertItemButton;
    QPushButton* DeleteItemButton;
    QPushButton* InsertRowButton;
    QPushButton* DeleteRowButton;
};
