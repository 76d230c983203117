/*
 * Edits data lists through a table model and a grid, with one entry field as the editor of the
 * current cell. The grid's current cell is the shared state: column c stands for list c - 1, row r
 * for item r - 1, and the row just past a list's end is its new-item slot. DataGridSelectCell
 * stores the old cell with CommitEntry, moves, and loads the new one with LoadEntry. Structural
 * changes go to the model first and then to RefreshGrid, which brings the current cell back into
 * range.
 */
#include "data_entry_dlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "data_grid.h"
#include "data_list.h"
#include "data_list_table_model.h"
#include "entry_conversion.h"
#include "number_edit.h"
#include "text_position.h"

namespace {

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setStatusTip(hint);
    // Auto-default buttons of a dialog can be pressed by Enter, which here is meant for storing
    // the entry.
    b->setAutoDefault(false);
    return b;
}

// Only the space character counts as a blank.
QString TrimBlanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

}  // namespace

TDataEntryDlg::TDataEntryDlg(QWidget* parent)
    : TDataDialog(kHelpContext, parent), model_(new TDataListTableModel(this)) {
    setObjectName(QStringLiteral("DataEntryDlg"));
    setWindowTitle(QStringLiteral("Edit Data"));

    AddListButton = NewButton(this, "AddListButton", QStringLiteral("&Add List"),
                              QStringLiteral("Adds a new data list"));
    DeleteListButton = NewButton(this, "DeleteListButton", QStringLiteral("D&elete List"),
                                 QStringLiteral("Deletes the current data list"));
    RenameListButton = NewButton(this, "RenameListButton", QStringLiteral("&Rename List"),
                                 QStringLiteral("Changes the name of the current data list"));

    // The panel is a label that also contains the grid and its controls; its text becomes visible
    // when RefreshGrid hides them.
    Panel1 = new QLabel(QStringLiteral("(No Lists)"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    DataGrid = new TDataGrid(model_, Panel1);
    // The grid asks here before it changes cells, so a bad entry can hold the user in the current
    // one.
    DataGrid->OnSelectCell = [this](int col, int row) { return DataGridSelectCell(col, row); };
    EntryField = new TNumberEdit(Panel1);
    EntryField->setObjectName(QStringLiteral("EntryField"));
    EntryField->SetStringToNumber(EntryFieldStringToNumber);
    EntryField->SetChangeColor(false);
    // Lets this dialog see the field's key presses first and turn some of them into moves in the
    // grid.
    EntryField->installEventFilter(this);
    InsertItemButton = NewButton(Panel1, "InsertItemButton", QStringLiteral("&Insert Item"),
                                 QStringLiteral("Inserts an item into the current data list"));
    DeleteItemButton = NewButton(Panel1, "DeleteItemButton", QStringLiteral("&Delete Item"),
                                 QStringLiteral("Deletes the current item"));
    InsertRowButton =
        NewButton(Panel1, "InsertRowButton", QStringLiteral("I&nsert Row"),
                  QStringLiteral("Inserts an item in every data list at this position"));
    DeleteRowButton = NewButton(Panel1, "DeleteRowButton", QStringLiteral("De&lete Row"),
                                QStringLiteral("Deletes the current row from all lists"));

    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : {AddListButton, DeleteListButton, RenameListButton})
        listButtons->addWidget(b);
    listButtons->addStretch(1);
    auto* itemButtons = new QHBoxLayout;
    for (QPushButton* b : {InsertItemButton, DeleteItemButton, InsertRowButton, DeleteRowButton})
        itemButtons->addWidget(b);
    itemButtons->addStretch(1);
    auto* panel = new QVBoxLayout(Panel1);
    panel->addWidget(DataGrid, 1);
    panel->addWidget(EntryField);
    panel->addLayout(itemButtons);
    auto* contents = new QVBoxLayout;
    contents->addLayout(listButtons);
    contents->addWidget(Panel1, 1);
    SetContents(contents);
    AllowResizing();
    resize(520, 400);
    // Keeps the panel at a usable size even while its contents are hidden.
    Panel1->setMinimumSize(420, 260);

    // One closing button: every change is already made.
    delete CancelBtn;
    // The deleted button's pointer belongs to the base dialog and would otherwise dangle.
    CancelBtn = nullptr;
    OKBtn->setText(QStringLiteral("Close"));
    // With no default button, Enter does not close the dialog in the middle of data entry.
    OKBtn->setDefault(false);
    OKBtn->setAutoDefault(false);
    HelpBtn->setAutoDefault(false);

    connect(AddListButton, &QPushButton::clicked, this, &TDataEntryDlg::AddListButtonClick);
    connect(DeleteListButton, &QPushButton::clicked, this, &TDataEntryDlg::DeleteListButtonClick);
    connect(RenameListButton, &QPushButton::clicked, this, &TDataEntryDlg::RenameListButtonClick);
    connect(InsertItemButton, &QPushButton::clicked, this, &TDataEntryDlg::InsertItemButtonClick);
    connect(DeleteItemButton, &QPushButton::clicked, this, &TDataEntryDlg::DeleteItemButtonClick);
    connect(InsertRowButton, &QPushButton::clicked, this, &TDataEntryDlg::InsertRowButtonClick);
    connect(DeleteRowButton, &QPushButton::clicked, this, &TDataEntryDlg::DeleteRowButtonClick);
    EntryField->clear();
}

TDataList* TDataEntryDlg::CurrentList() const {
    return model_->ListAt(DataGrid->Col() - 1);
}

int TDataEntryDlg::CurrentLength() const {
    const TDataList* list = CurrentList();
    return list ? list->Count() : 0;
}

// For a list of 3 items, rows 1 to 3 hold items and row 4 is the new-item slot, where this is
// false.
bool TDataEntryDlg::RowHoldsItem() const {
    return CurrentList() != nullptr && DataGrid->Row() <= CurrentLength();
}

void TDataEntryDlg::LoadEntry() {
    if (RowHoldsItem()) {
        EntryField->SetRealNumber(CurrentList()->GetItem(DataGrid->Row() - 1));
    } else {
        EntryField->SetRealNumber(0);  // valid again
        EntryField->clear();
        EntryField->MarkEdited();
    }
}

void TDataEntryDlg::FocusEntry() {
    // A hidden field, as when there are no lists, is left without focus.
    if (EntryField->isVisible()) EntryField->setFocus(Qt::OtherFocusReason);
}

// The model has to be reloaded before RefreshGrid, which takes the column count and list lengths
// from it.
void TDataEntryDlg::showEvent(QShowEvent* event) {
    model_->Reload();  // the lists may have changed since the last showing
    RefreshGrid();
    TDataDialog::showEvent(event);
    FocusEntry();
}

void TDataEntryDlg::RefreshGrid() {
    const int lists = model_->columnCount();
    const bool any = lists > 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{DataGrid, EntryField, InsertItemButton, DeleteItemButton,
                                         InsertRowButton, DeleteRowButton})
        w->setVisible(any);
    DeleteListButton->setEnabled(any);
    RenameListButton->setEnabled(any);
    if (!any) {
        // Numbering starts again, so the next list is offered as "List1".
        ListCounter = 0;
        return;
    }
    Refreshing = true;
    int col = DataGrid->Col(), row = DataGrid->Row();
    // Example: with three lists and column 3 current, deleting that list leaves 2, so the
    // selection goes to column 2, row 1. Deleting a list further left in the order keeps the
    // column, which then shows the following list.
    if (col > lists) {  // the last list was just deleted
        row = 1;
        col = lists;
    }
    col = std::max(col, 1);
    const int length = model_->ListAt(col - 1)->Count();
    // The new-item slot is a valid row too: for a list of 4 items, row 9 becomes row 5.
    row = std::clamp(row, 1, length + 1);
    DataGrid->SetCurrentCell(col, row);
    DataGrid->viewport()->update();
    // Reads the grid's current cell, so it has to follow SetCurrentCell. It replaces whatever text
    // the field held.
    LoadEntry();
    EntryField->selectAll();
    Refreshing = false;
}

// Blank text deletes or does nothing, a valid number replaces or appends, and anything else is
// refused with the field's text kept for correction. Callers must stop when the result is false.
bool TDataEntryDlg::CommitEntry() {
    if (Refreshing) return true;
    if (TrimBlanks(EntryField->text()).isEmpty()) {
        // Emptying a cell deletes its item; an empty new-item slot adds nothing.
        if (RowHoldsItem()) {
            model_->DeleteItem(DataGrid->Col() - 1, DataGrid->Row() - 1);
            RefreshGrid();
        }
        if (!EntryField->Valid()) LoadEntry();
        return true;
    }
    // The number is used only after Valid has confirmed it.
    const Real number = EntryField->RealNumber();
    if (!EntryField->Valid()) {
        StatusLine->setText(QString::fromStdString(EntryField->ErrorStr()));
        EntryField->deselect();
        // ErrorPos counts bytes from 1, so error position 4 becomes byte offset 3. The conversion
        // matters when the text holds non-ASCII characters, where bytes and caret positions
        // differ.
        EntryField->setCursorPosition(
            CaretFromByteOffset(EntryField->text(), EntryField->ErrorPos() - 1));
        if (Beep)
            Beep();
        else
            QApplication::beep();
        return false;
    }
    StatusLine->clear();
    if (!RowHoldsItem()) {
        // Inserting at the list's length appends. With 3 items and row 4 current, the number gets
        // index 3, row 4 now holds an item and row 5 is the new slot, hence the refresh. Replacing
        // a value changes no lengths and needs none.
        model_->InsertItem(DataGrid->Col() - 1, CurrentLength(), number);
        RefreshGrid();
    } else {
        model_->SetItem(DataGrid->Col() - 1, DataGrid->Row() - 1, number);
    }
    return true;
}

// Selecting the current cell again succeeds without storing the entry. The target is checked
// before CommitEntry, so a move to a cell that does not exist leaves the lists and the typed text
// untouched.
bool TDataEntryDlg::DataGridSelectCell(int col, int row) {
    if (col == DataGrid->Col() && row == DataGrid->Row()) return true;
    const TDataList* target = model_->ListAt(col - 1);
    if (target == nullptr || row < 1 || row > target->Count() + 1) return false;
    if (!CommitEntry()) return false;
    // Storing may have deleted an item of the target's list: stay within its cells.
    row = std::min(row, target->Count() + 1);
    DataGrid->SetCurrentCell(col, row);
    FocusEntry();
    // Must come after the move, since it loads whichever cell is current. The value is then
    // selected, so typing replaces it.
    LoadEntry();
    if (RowHoldsItem()) EntryField->selectAll();
    return true;
}

// Does not store the entry first: the typed text is dropped with the item. Callers make sure that
// the row holds an item.
void TDataEntryDlg::DeleteCurrentItem() {
    model_->DeleteItem(DataGrid->Col() - 1, DataGrid->Row() - 1);
    RefreshGrid();
}

// Returns true when the key is used up here and false when the field should edit with it. A key
// can be used up without a move, for example Left in the first column.
bool TDataEntryDlg::EntryFieldKeyDown(int key, bool ctrl) {
    const int col = DataGrid->Col(), row = DataGrid->Row();
    // The caret of a selection is its start, as for a freshly loaded value.
    const int caret =
        EntryField->hasSelectedText() ? EntryField->selectionStart() : EntryField->cursorPosition();
    // A shorter list is entered at its new-item slot rather than refused.
    const auto toColumn = [&](int c) {
        const TDataList* list = model_->ListAt(c - 1);
        // From row 8, a list of 3 items is entered at row 4.
        if (list) DataGridSelectCell(c, std::min(row, list->Count() + 1));
    };
    switch (key) {
        case Qt::Key_Left:
            // A plain Left leaves the cell only from the start of the text; Ctrl moves at once. A
            // freshly loaded value is selected and counts as caret 0, so Left moves immediately,
            // while Right first goes to the field.
            if (!ctrl && caret != 0) return false;
            if (col > 1) toColumn(col - 1);
            return true;
        case Qt::Key_Right:
            if (!ctrl && caret != EntryField->text().size()) return false;
            // ColCount includes column 0, which stands for no list, so the last list is in column
            // ColCount - 1.
            if (col < DataGrid->ColCount() - 1) toColumn(col + 1);
            return true;
        case Qt::Key_Up:
            if (row > 1) DataGridSelectCell(col, row - 1);
            return true;
        case Qt::Key_Down:
            // The second test looks at the row after the move. In a new-item slot Down works like
            // Return: a typed number is appended and the next row tried. If the first step has
            // just reached an empty slot, there is nothing to store and the selection stays. After
            // a refused entry the row still holds its item, so nothing is tried twice.
            if (RowHoldsItem()) DataGridSelectCell(col, row + 1);
            if (!RowHoldsItem()) EntryFieldKeyDown(Qt::Key_Return, false);
            return true;
        case Qt::Key_Delete:
            // In a field with text, plain Delete removes characters; Ctrl+Delete or an empty field
            // removes the item itself.
            if (!(EntryField->text().isEmpty() || ctrl) || !RowHoldsItem()) return false;
            DeleteCurrentItem();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The row is read again after CommitEntry, which may have changed the list. The key
            // counts as used even when the entry is refused, so it does not travel on to the
            // dialog.
            if (CommitEntry() && DataGrid->Row() < DataGrid->RowCount() - 1)
                DataGridSelectCell(DataGrid->Col(), DataGrid->Row() + 1);
            return true;
        default:
            return false;
    }
}

bool TDataEntryDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EntryField && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        // Returning true keeps the key from the field; other keys are edited by it as usual.
        if (EntryFieldKeyDown(key->key(), ctrl)) return true;
    }
    return TDataDialog::eventFilter(watched, event);
}

void TDataEntryDlg::AddListButtonClick() {
    std::string name;
    // Skips names already taken: with the counter at 1 and an existing "List2", the new list
    // becomes "List3".
    do {
        ++ListCounter;
        name = "List" + std::to_string(ListCounter);
    } while (FindDataList(name) != nullptr);
    model_->AddList(name);
    RefreshGrid();
    // The new list is in the last column and empty, so row 1 is its new-item slot. For the very
    // first list that cell is already current and the call returns early, which is why the focus
    // is set separately.
    DataGridSelectCell(DataGrid->ColCount() - 1, 1);
    FocusEntry();
}

void TDataEntryDlg::DeleteListButtonClick() {
    TDataList* list = CurrentList();
    if (list == nullptr) return;
    const QString question = QStringLiteral("Are you sure you want to delete the list \"%1?\"")
                                 .arg(QString::fromStdString(list->Name()));
    if (!Confirm(question, kHelpContext)) return;
    // The callback has to come before the deletion, while the pointer is still valid.
    if (OnDeleteList) OnDeleteList(list);
    // The header moves the widths of the later columns along with their lists.
    model_->DeleteList(DataGrid->Col() - 1);
    RefreshGrid();
    FocusEntry();
}

void TDataEntryDlg::RenameListButtonClick() {
    TDataList* list = CurrentList();
    if (list == nullptr) return;
    const QString current = QString::fromStdString(list->Name());
    QString answer = current;
    // Asks until the name is valid, unchanged or the user cancels. A rejected name is offered
    // again for correction.
    for (;;) {
        QString text = answer;
        bool ok = false;
        if (InputBox) {
            ok = InputBox(QStringLiteral("Rename list"), QStringLiteral("Enter new name"), text);
        } else {
            text = QInputDialog::getText(this, QStringLiteral("Rename list"),
                                         QStringLiteral("Enter new name"), QLineEdit::Normal, text,
                                         &ok);
        }
        if (!ok) break;  // as if the name were left as it is
        answer = TrimBlanks(text);
        // Compared after trimming, so added blanks around the old name count as no change and skip
        // validation.
        if (answer == current) break;
        std::string message;
        if (ValidateListName(answer.toStdString(), message)) {
            model_->RenameList(DataGrid->Col() - 1, answer.toStdString());
            break;
        }
        ShowErrorWithHelp(QString::fromStdString(message), kHelpContext);
    }
    RefreshGrid();
    FocusEntry();
}

void TDataEntryDlg::InsertItemButtonClick() {
    // A refused entry stops the insertion, since the refresh below would overwrite the text the
    // user has to correct.
    if (!CommitEntry()) return;
    // The new 0 takes the current row and pushes the present item down; in the new-item slot the
    // index equals the length, so it is appended.
    model_->InsertItem(DataGrid->Col() - 1, DataGrid->Row() - 1, 0);
    RefreshGrid();
    FocusEntry();
}

void TDataEntryDlg::DeleteItemButtonClick() {
    // In the new-item slot there is nothing to delete, and only the focus returns to the field.
    if (RowHoldsItem()) DeleteCurrentItem();
    FocusEntry();
}

void TDataEntryDlg::InsertRowButtonClick() {
    if (!CommitEntry()) return;
    // One index serves for the whole row, taken after CommitEntry because storing may move the
    // current cell.
    model_->InsertRow(DataGrid->Row() - 1, 0);
    RefreshGrid();
    FocusEntry();
}

void TDataEntryDlg::DeleteRowButtonClick() {
    // The entry is settled first, so text that is no number blocks the deletion as well.
    if (!CommitEntry()) return;
    model_->DeleteRow(DataGrid->Row() - 1);
    RefreshGrid();
    FocusEntry();
}
