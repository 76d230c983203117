/*
 * Lets the user move data lists between a box of available lists and a box of selected ones, then
 * writes the selected ones to a text file. The file is chosen before the dialog opens, showing the
 * dialog refills the boxes, and FormCloseQuery collects the settings and writes. An item carries
 * the address of its TDataList, so a list must stay alive while its item is in a box. Moving takes
 * an item out of one box and gives it to the other, which then owns it; the button states have to
 * be refreshed after such a move.
 */
#include "data_list_export_dlg.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "data_list.h"
#include "data_list_export.h"

namespace {

constexpr int kListRole = Qt::UserRole;

// Reverses the cast made in NewItem. Both sides must use quintptr, and an item without this role
// would yield a null pointer.
TDataList* ListOf(const QListWidgetItem* item) {
    return reinterpret_cast<TDataList*>(item->data(kListRole).value<quintptr>());
}

// The caption is a copy of the name, so a renamed list shows its new name after the next refill.
// The item belongs to the caller until a list widget takes it.
QListWidgetItem* NewItem(TDataList* list) {
    auto* item = new QListWidgetItem(QString::fromStdString(list->Name()));
    item->setData(kListRole, QVariant::fromValue(reinterpret_cast<quintptr>(list)));
    return item;
}

// Focuses the list and selects the item at position (0 when -1, the last one when the list
// got shorter).
void Reselect(QListWidget* list, int position) {
    list->setFocus(Qt::OtherFocusReason);
    list->clearSelection();
    // With no items the clamp below would have -1 as its upper end.
    if (list->count() == 0) return;
    // With 3 items left, position 5 becomes row 2, and -1 becomes row 0.
    const int row = std::min(std::max(position, 0), list->count() - 1);
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// Scans from the top, so the result is the uppermost selected row whatever order the user clicked
// in. It is -1 when nothing is selected, which Reselect accepts.
int FirstSelected(const QListWidget* list) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) return i;
    return -1;
}

// Push buttons in a dialog are auto-default unless told otherwise; without this, Enter on a
// focused arrow would press the arrow and not the dialog's default button.
QPushButton* NewArrow(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// The buttons exclude one another because they share the same parent, so a new delimiter must be
// created in the same group box.
QRadioButton* NewDelimiter(QWidget* parent, const char* name, const QString& caption,
                           const QString& hint) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setStatusTip(hint);
    return b;
}

}  // namespace

TDataListExportDlg::TDataListExportDlg(QWidget* parent) : TDataDialog(kHelpContext, parent) {
    setObjectName(QStringLiteral("DataListExportDlg"));
    setWindowTitle(QStringLiteral("Data List Export"));

    auto* fileLabel = new QLabel(QStringLiteral("&File:"), this);
    FileButton = new QPushButton(this);
    FileButton->setObjectName(QStringLiteral("FileButton"));
    FileButton->setStatusTip(QStringLiteral("Allows you to choose another file name"));
    FileButton->setAutoDefault(false);
    // The button's own caption is the file name, so the label carries the shortcut key.
    fileLabel->setBuddy(FileButton);

    const auto newList = [this](const char* name, const QString& hint) {
        auto* l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        // Several lists can be picked at once; the include and exclude handlers move the whole
        // selection.
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setStatusTip(hint);
        return l;
    };
    SrcList = newList("SrcList", QStringLiteral("Lists that will not be exported"));
    DstList = newList("DstList",
                      QStringLiteral("Lists that will be exported, in the order that they appear"));
    auto* srcLabel = new QLabel(QStringLiteral("&Avaliable data lists:"), this);
    srcLabel->setBuddy(SrcList);
    auto* dstLabel = new QLabel(QStringLiteral("&Selected data lists:"), this);
    dstLabel->setBuddy(DstList);
    IncludeBtn = NewArrow(this, "IncludeBtn", QStringLiteral("&>"));
    IncAllBtn = NewArrow(this, "IncAllBtn", QStringLiteral(">>"));
    ExcludeBtn = NewArrow(this, "ExcludeBtn", QStringLiteral("&<"));
    ExAllBtn = NewArrow(this, "ExAllBtn", QStringLiteral("<<"));

    IncludeNames = new QCheckBox(QStringLiteral("&Include list names on first line"), this);
    IncludeNames->setObjectName(QStringLiteral("IncludeNames"));
    IncludeNames->setStatusTip(QStringLiteral(
        "Whether the first line of the output file contains the names of the lists"));

    auto* delimiters = new QGroupBox(QStringLiteral("&Delimiter"), this);
    delimiters->setObjectName(QStringLiteral("DelimiterGroup"));
    const QString choose = QStringLiteral(
        "Allows you to choose what character appears in the input file between "
        "numbers");
    CommaButton = NewDelimiter(delimiters, "CommaButton", QStringLiteral("&Comma"),
                               QStringLiteral("You can choose what appears in the output file "
                                              "between numbers"));
    TabButton = NewDelimiter(delimiters, "TabButton", QStringLiteral("&Tab"), choose);
    SpaceButton = NewDelimiter(delimiters, "SpaceButton", QStringLiteral("&Space"), choose);
    OtherDelimButton =
        NewDelimiter(delimiters, "OtherDelimButton", QStringLiteral("&Other:"), choose);
    OtherDelimEdit = new QLineEdit(delimiters);
    OtherDelimEdit->setObjectName(QStringLiteral("OtherDelimEdit"));
    OtherDelimEdit->setMaxLength(1);
    OtherDelimEdit->setFixedWidth(OtherDelimEdit->fontMetrics().horizontalAdvance('W') * 3);
    CommaButton->setChecked(true);
    // Matches the Comma button checked above. setChecked does not emit clicked, so
    // DelimButtonClick has not run and the starting state is set by hand.
    OtherDelimEdit->setEnabled(false);
    auto* delimLayout = new QGridLayout(delimiters);
    delimLayout->addWidget(CommaButton, 0, 0);
    delimLayout->addWidget(TabButton, 0, 1);
    delimLayout->addWidget(SpaceButton, 1, 0);
    auto* other = new QHBoxLayout;
    other->addWidget(OtherDelimButton);
    other->addWidget(OtherDelimEdit);
    other->addStretch(1);
    delimLayout->addLayout(other, 1, 1);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(FileButton, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) arrows->addWidget(b);
    arrows->addStretch(1);
    auto* lists = new QGridLayout;
    lists->addWidget(srcLabel, 0, 0);
    lists->addWidget(dstLabel, 0, 2);
    lists->addWidget(SrcList, 1, 0);
    lists->addLayout(arrows, 1, 1);
    lists->addWidget(DstList, 1, 2);
    auto* contents = new QVBoxLayout;
    contents->addLayout(fileRow);
    contents->addLayout(lists);
    contents->addWidget(IncludeNames);
    contents->addWidget(delimiters);
    SetContents(contents);

    // The result is dropped: after a cancelled or refused choice the earlier file name simply
    // stays.
    connect(FileButton, &QPushButton::clicked, this, [this] { FileButtonClick(); });
    connect(IncludeBtn, &QPushButton::clicked, this, &TDataListExportDlg::IncludeBtnClick);
    connect(ExcludeBtn, &QPushButton::clicked, this, &TDataListExportDlg::ExcludeBtnClick);
    connect(IncAllBtn, &QPushButton::clicked, this, &TDataListExportDlg::IncAllBtnClick);
    connect(ExAllBtn, &QPushButton::clicked, this, &TDataListExportDlg::ExcAllBtnClick);
    // All four buttons report, because leaving Other has to disable its edit field just as
    // choosing it enables the field.
    for (QRadioButton* b : {CommaButton, TabButton, SpaceButton, OtherDelimButton})
        connect(b, &QRadioButton::clicked, this, &TDataListExportDlg::DelimButtonClick);
}

void TDataListExportDlg::SetFileName(const QString& fileName) {
    fileName_ = fileName;
    FileButton->setText(fileName);
}

// Both ways of choosing end in name, empty when cancelled. The stored file name changes only at
// the end, so a false result leaves the previous choice in place.
bool TDataListExportDlg::FileButtonClick() {
    QString name;
    if (ChooseFile) {
        name = ChooseFile(StartFolder());
    } else {
        QFileDialog dialog(this, QStringLiteral("Export Data Lists"), StartFolder(),
                           QStringLiteral("Text files (*.txt)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without an extension gets one: "data" becomes "data.txt".
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        if (!fileName_.isEmpty()) dialog.selectFile(fileName_);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            name = dialog.selectedFiles().first();
    }
    if (name.isEmpty()) return false;
    // Comes before the read-only test, so the folder of a refused file is remembered too.
    RememberFolderOf(name);
    // The save would replace a read-only file as a whole; it is refused as the file is.
    const QFileInfo info(name);
    // isWritable() is also false for a file that does not exist, so existence is tested first;
    // otherwise no new file could be chosen.
    if (info.exists() && !info.isWritable()) {
        ShowErrorWithHelp(QStringLiteral("The file \"%1\" is read-only.").arg(name), kHelpContext);
        return false;
    }
    SetFileName(name);
    return true;
}

// A cancelled or refused file choice ends the command before the dialog appears, so the dialog
// starts with a file name set.
bool TDataListExportDlg::ExportMenuItemClick() {
    if (!FileButtonClick()) return false;
    return exec() == QDialog::Accepted;
}

// Starts over at each showing: clear() deletes the old items and the lists are read again, so an
// earlier selection is not kept. The delimiter and the names check box are not touched.
void TDataListExportDlg::showEvent(QShowEvent* event) {
    SrcList->clear();
    DstList->clear();
    // Items are added in list order, the order ReturnToSource relies on.
    for (int32_t i = 0; i < DataListCount(); ++i) SrcList->addItem(NewItem(DataListAt(i)));
    SetButtons();
    TDataDialog::showEvent(event);
    SrcList->setFocus(Qt::OtherFocusReason);
}

// Looks at the number of items, not at the selection. Pressing an enabled arrow with nothing
// selected therefore moves nothing.
void TDataListExportDlg::SetButtons() {
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
}

// Needs SrcList sorted by ListIndex, which taking items out does not disturb. With lists 0, 2 and
// 5 in the box, list 3 stops at position 2 and goes in before 5. The item must already be out of
// the other box.
void TDataListExportDlg::ReturnToSource(QListWidgetItem* item) {
    const int32_t index = ListOf(item)->ListIndex();
    int at = 0;
    while (at < SrcList->count() && ListOf(SrcList->item(at))->ListIndex() < index) ++at;
    SrcList->insertItem(at, item);
}

void TDataListExportDlg::IncludeBtnClick() {
    const int first = FirstSelected(SrcList);
    // After a take the next item slides into row i, so i advances only past items that stay. With
    // B and C selected in A B C D, B and then C are taken at row 1, and D at row 1 is kept.
    // Appending from top to bottom keeps their relative order in DstList.
    for (int i = 0; i < SrcList->count();) {
        if (SrcList->item(i)->isSelected()) {
            QListWidgetItem* item = SrcList->takeItem(i);
            item->setSelected(false);
            DstList->addItem(item);
        } else {
            ++i;
        }
    }
    // The row noted before the move now holds the item that followed the moved ones. The focus
    // also moves before SetButtons may disable the pressed button, as Qt passes on the focus of a
    // widget that gets disabled.
    Reselect(SrcList, first);
    SetButtons();
}

void TDataListExportDlg::ExcludeBtnClick() {
    const int first = FirstSelected(DstList);
    // Runs from the bottom, so a take does not shift the rows still to be visited. The order of
    // returning does not matter, because ReturnToSource finds the place of each item.
    for (int i = DstList->count() - 1; i >= 0; --i) {
        if (!DstList->item(i)->isSelected()) continue;
        QListWidgetItem* item = DstList->takeItem(i);
        item->setSelected(false);
        ReturnToSource(item);
    }
    Reselect(DstList, first);
    SetButtons();
}

void TDataListExportDlg::IncAllBtnClick() {
    // Taking row 0 each time keeps the order and appends behind the lists already selected.
    while (SrcList->count() > 0) {
        QListWidgetItem* item = SrcList->takeItem(0);
        item->setSelected(false);
        DstList->addItem(item);
    }
    SrcList->setFocus(Qt::OtherFocusReason);
    SetButtons();
}

void TDataListExportDlg::ExcAllBtnClick() {
    while (DstList->count() > 0) {
        QListWidgetItem* item = DstList->takeItem(0);
        item->setSelected(false);
        ReturnToSource(item);
    }
    // The emptied box gets the focus before SetButtons disables the button just pressed. There is
    // nothing left to reselect.
    DstList->setFocus(Qt::OtherFocusReason);
    SetButtons();
}

void TDataListExportDlg::DelimButtonClick() {
    OtherDelimEdit->setEnabled(OtherDelimButton->isChecked());
}

// Returns false after a mistake the user can correct, before anything is written.
bool TDataListExportDlg::FormCloseQuery() {
    if (DstList->count() == 0) {
        ShowErrorWithHelp(QStringLiteral("You must select one or more data lists to export"),
                          kHelpContext);
        return false;
    }
    // No branch below handles Comma, so with that button checked Delimiter keeps the value a new
    // TExportFormat has.
    TExportFormat format;
    format.IncludeNames = IncludeNames->isChecked();
    if (TabButton->isChecked()) {
        format.Delimiter.assign(1, '\t');
    } else if (SpaceButton->isChecked()) {
        format.Delimiter.assign(1, ' ');
    } else if (OtherDelimButton->isChecked()) {
        if (OtherDelimEdit->text().isEmpty()) {
            ShowErrorWithHelp(QStringLiteral("You must choose a delimiter"), kHelpContext);
            OtherDelimEdit->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // The conversion gives UTF-8, so one character can be several bytes: "é" becomes two.
        format.Delimiter = OtherDelimEdit->text().left(1).toStdString();
    }
    std::vector<std::string> names;  // the columns' views point into these
    // The reservation is required. If names grew while being filled, its strings would move and
    // the views already stored in columns would dangle. Exactly DstList->count() names are added,
    // so the reserved room suffices.
    names.reserve(static_cast<size_t>(DstList->count()));
    std::vector<TExportColumn> columns;
    // The rows of the box set the order of the columns in the file.
    for (int i = 0; i < DstList->count(); ++i) {
        TDataList* list = ListOf(DstList->item(i));
        names.push_back(list->Name());
        columns.push_back({names.back(), list->Items()});
    }
    std::string error;
    if (!WriteDataListsFile(fileName_.toStdString(), columns, format, error))
        ShowErrorWithHelp(QString::fromStdString(error), kHelpContext);
    return true;  // written or not, the dialog closes
}
