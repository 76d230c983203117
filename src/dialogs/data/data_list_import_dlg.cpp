/*
 * Imports a delimited text file or a status file into data lists the user picks. SetFile guesses
 * the format from the start of the file, and the format and radio buttons decide between one
 * drop-down for the whole file and one per item or status list. ItemsPerLineChange brings the
 * drop-downs and captions to the wanted number of rows, and LayoutRows places them. Rows that fall
 * away are hidden at first, so MappingCombos can be longer than rowsInView_, and only its first
 * rowsInView_ entries count. FormCloseQuery resolves the drop-downs to lists before it starts the
 * import.
 */
#include "data_list_import_dlg.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "data_list.h"
#include "data_list_import.h"
#include "status_list_source.h"

namespace {

// The least height of a row; LayoutRows raises it when a drop-down needs more.
constexpr int kRowHeight = 21;
constexpr int kVisibleRows =
    6;  // from this many rows on, the drop-downs make room for a scroll bar

// Reads the lists afresh at each call, so a drop-down filled from it is only as current as its
// last refill.
QStringList ListNames() {
    QStringList names;
    for (int32_t i = 0; i < DataListCount(); ++i)
        names << QString::fromStdString(DataListAt(i)->Name());
    return names;
}

}  // namespace

// The strip left of the drop-downs: one raised button face per row with its caption.
class TMappingRowHeaders : public QWidget {
  public:
    explicit TMappingRowHeaders(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("PaintBox"));
    }
    // Plain fields without setters: ItemsPerLineChange writes the captions and LayoutRows the row
    // height. Whoever changes them has to call update() for the strip to show it.
    QStringList Captions;
    int RowHeight = kRowHeight;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int i = 0; i < Captions.size(); ++i) {
            QStyleOptionButton face;
            face.initFrom(this);
            // Row i starts at i * RowHeight, so with 21 pixels row 2 starts at 42. LayoutRows
            // places the drop-downs by the same formula, which keeps captions and drop-downs
            // level.
            face.rect = QRect(0, i * RowHeight, width(), RowHeight);
            face.state |= QStyle::State_Raised;
            style()->drawControl(QStyle::CE_PushButtonBevel, &face, &p, this);
            p.drawText(face.rect, Qt::AlignCenter, Captions[i]);
        }
    }
};

TDataListImportDlg::TDataListImportDlg(QWidget* parent) : TDataDialog(kHelpContext, parent) {
    setObjectName(QStringLiteral("DataListImportDlg"));
    setWindowTitle(QStringLiteral("Data List Import"));

    auto* fileLabel = new QLabel(QStringLiteral("&File: "), this);
    FileButton = new QPushButton(this);
    FileButton->setObjectName(QStringLiteral("FileButton"));
    FileButton->setStatusTip(QStringLiteral("Allows you to choose another input file"));
    FileButton->setAutoDefault(false);
    fileLabel->setBuddy(FileButton);
    auto* formatLabel = new QLabel(QStringLiteral("Format: "), this);
    FormatCombo = new QComboBox(this);
    FormatCombo->setObjectName(QStringLiteral("FormatCombo"));
    FormatCombo->addItems(
        {QStringLiteral("Delimited text"), QStringLiteral("Quorvane status file")});
    FormatCombo->setStatusTip(
        QStringLiteral("Allows you to choose what type of file the input is"));
    MultiLists = new QRadioButton(QStringLiteral("&Multiple Lists"), this);
    MultiLists->setObjectName(QStringLiteral("MultiLists"));
    MultiLists->setStatusTip(QStringLiteral("The input file has more than one list"));
    MultiLists->setChecked(true);
    OneList = new QRadioButton(QStringLiteral("&One list"), this);
    OneList->setObjectName(QStringLiteral("OneList"));
    OneList->setStatusTip(QStringLiteral("The input file contains only one list"));

    Notebook = new QStackedWidget(this);
    Notebook->setObjectName(QStringLiteral("Notebook"));
    itemsPerLinePage_ = new QWidget(Notebook);
    itemsPerLinePage_->setObjectName(QStringLiteral("ItemsPerLinePage"));
    allItemsPage_ = new QWidget(Notebook);
    allItemsPage_->setObjectName(QStringLiteral("AllItems"));
    Notebook->addWidget(itemsPerLinePage_);
    Notebook->addWidget(allItemsPage_);

    ItemsPerLine = new QSpinBox(itemsPerLinePage_);
    ItemsPerLine->setObjectName(QStringLiteral("ItemsPerLine"));
    // The minimum of 1 means delimited text has at least one row.
    ItemsPerLine->setRange(1, 65535);
    ItemsPerLine->setValue(1);
    ItemsPerLine->setStatusTip(QStringLiteral("How many lists will be read from the input file"));
    itemsPerLineLabel_ = new QLabel(QStringLiteral("items per line"), itemsPerLinePage_);
    // Has no rows; its two columns exist to give the header its sections and titles.
    auto* headerModel = new QStandardItemModel(0, 2, this);
    headerModel->setHorizontalHeaderLabels(
        {QStringLiteral("Item"), QStringLiteral("List to add items to")});
    Header = new QHeaderView(Qt::Horizontal, itemsPerLinePage_);
    Header->setObjectName(QStringLiteral("Header"));
    Header->setModel(headerModel);
    Header->setSectionsClickable(false);
    Header->setStretchLastSection(true);
    // The width of section 0 is also the width of the caption strip, because LayoutRows reads it
    // from here.
    Header->resizeSection(0, 39);
    Header->resizeSection(1, 96);
    Header->setFixedHeight(Header->sizeHint().height());
    ScrollBox = new QScrollArea(itemsPerLinePage_);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 21 * 6 / 2 = 63 pixels, which is three rows of the least height.
    ScrollBox->setMinimumHeight(kRowHeight * kVisibleRows / 2);
    // Created without a parent because setWidget takes ownership.
    rowsArea_ = new QWidget;
    rowsArea_->setObjectName(QStringLiteral("MappingArea"));
    ScrollBox->setWidget(rowsArea_);
    // The width of the rows follows the viewport, so its resizes are watched and not those of the
    // scroll box.
    ScrollBox->viewport()->installEventFilter(this);
    PaintBox = new TMappingRowHeaders(rowsArea_);
    auto* perLine = new QHBoxLayout;
    perLine->addWidget(ItemsPerLine);
    perLine->addWidget(itemsPerLineLabel_);
    perLine->addStretch(1);
    auto* page1 = new QVBoxLayout(itemsPerLinePage_);
    page1->setContentsMargins(0, 0, 0, 0);
    page1->setSpacing(0);
    page1->addLayout(perLine);
    page1->addSpacing(4);
    page1->addWidget(Header);
    page1->addWidget(ScrollBox, 1);

    auto* allLabel = new QLabel(QStringLiteral("&Add all items to: "), allItemsPage_);
    AllItemsCombo = new QComboBox(allItemsPage_);
    AllItemsCombo->setObjectName(QStringLiteral("AllItemsCombo"));
    AllItemsCombo->setEditable(true);
    // A typed name stays in the edit field and does not become an entry; the entries come from
    // ListNames.
    AllItemsCombo->setInsertPolicy(QComboBox::NoInsert);
    AllItemsCombo->setMinimumContentsLength(16);
    allLabel->setBuddy(AllItemsCombo);
    auto* page2 = new QHBoxLayout(allItemsPage_);
    page2->setContentsMargins(0, 0, 0, 0);
    page2->addWidget(allLabel);
    page2->addWidget(AllItemsCombo, 1);
    page2->setAlignment(Qt::AlignTop);

    auto* top = new QGridLayout;
    top->addWidget(fileLabel, 0, 0);
    top->addWidget(FileButton, 0, 1, 1, 2);
    top->addWidget(formatLabel, 1, 0);
    top->addWidget(FormatCombo, 1, 1);
    auto* radios = new QHBoxLayout;
    radios->addWidget(MultiLists);
    radios->addWidget(OneList);
    radios->addStretch(1);
    auto* contents = new QVBoxLayout;
    contents->addLayout(top);
    contents->addLayout(radios);
    contents->addWidget(Notebook, 1);
    SetContents(contents);
    AllowResizing();
    setMinimumWidth(360);
    StatusLine->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // This dialog's buttons carry their own names and an upper-case OK.
    OKBtn->setObjectName(QStringLiteral("OKButton"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setObjectName(QStringLiteral("CancelButton"));
    HelpBtn->setObjectName(QStringLiteral("HelpButton"));
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) b->setStatusTip(QString());

    connect(FileButton, &QPushButton::clicked, this, [this] { FileButtonClick(); });
    // activated is emitted for the user's choices, not for setCurrentIndex. Code that sets the
    // format has to call FormatComboChange itself, as SetFile does.
    connect(FormatCombo, &QComboBox::activated, this, [this] { FormatComboChange(); });
    // The two radio buttons exclude each other, so MultiLists toggles whichever is chosen and
    // OneList needs no connection.
    connect(MultiLists, &QRadioButton::toggled, this, [this] { ShowPage(); });
    connect(ItemsPerLine, &QSpinBox::valueChanged, this, [this] { ItemsPerLineChange(); });
    connect(Header, &QHeaderView::sectionResized, this, [this] { LayoutRows(); });
    // The starting values were set before the signals were connected, so the first rows and the
    // page are set up by hand.
    ItemsPerLineChange();
    ShowPage();
}

// Any index other than the status file's, including -1 for no choice, counts as delimited text.
TDataListImportDlg::TFormat TDataListImportDlg::Format() const {
    return FormatCombo->currentIndex() == kStatusFile ? kStatusFile : kDelimitedText;
}

// Leaves out the hidden drop-downs: with 5 created and 3 in view the first 3 are returned. The
// minimum keeps the end inside the vector.
std::vector<QComboBox*> TDataListImportDlg::MappingRows() const {
    return {MappingCombos.begin(),
            MappingCombos.begin() + std::min<size_t>(MappingCombos.size(), rowsInView_)};
}

// For a status file this is the number of names read, so StatusListNames must be filled before the
// rows are built. It can be 0.
int TDataListImportDlg::RowCount() const {
    return Format() == kStatusFile ? static_cast<int>(StatusListNames.size())
                                   : ItemsPerLine->value();
}

// True means that a file was chosen; how the dialog ended is not reported.
bool TDataListImportDlg::Import1Click() {
    if (!FileButtonClick()) return false;
    exec();
    return true;
}

bool TDataListImportDlg::FileButtonClick() {
    QString name;
    if (ChooseFile) {
        name = ChooseFile(StartFolder());
    } else {
        QFileDialog dialog(this, QStringLiteral("Import Data Lists"), StartFolder(),
                           QStringLiteral("Quorvane status files (*.QVS *.qvs);;Text files (*.TXT "
                                          "*.txt);;All files (*)"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            name = dialog.selectedFiles().first();
    }
    if (name.isEmpty()) return false;
    RememberFolderOf(name);
    SetFile(name);
    return true;
}

// Choosing the same file again keeps its format and mapping, and just the names offered in the
// drop-downs are refreshed.
void TDataListImportDlg::SetFile(const QString& name) {
    if (name != fileName_) {
        fileName_ = name;
        StatusListNames.clear();
        // The entries were made for the previous file, so the drop-downs are deleted and not
        // merely hidden. Setting rowsInView_ to 0 makes the next ItemsPerLineChange treat its rows
        // as new.
        for (QComboBox* combo : MappingCombos) delete combo;
        MappingCombos.clear();
        rowsInView_ = 0;
        FileButton->setText(name);
        FormatCombo->setCurrentIndex(StartsWithStatusHeader(name.toStdString()) ? kStatusFile
                                                                                : kDelimitedText);
        FormatComboChange();
    }
    for (QComboBox* combo : MappingCombos) Refill(combo);
}

// Reads the list names of a status file and adapts the dialog to the format. The order matters:
// the names come first, since ItemsPerLineChange takes both the row count and the captions from
// them.
void TDataListImportDlg::FormatComboChange() {
    // Cleared before reading, so names from an earlier read do not survive a failure.
    StatusListNames.clear();
    if (Format() == kStatusFile) {
        std::vector<std::string> names;
        std::string message;
        if (ReadStatusListNames(fileName_.toStdString(), fileName_.toStdString(), names, message)) {
            for (const std::string& n : names) StatusListNames << QString::fromStdString(n);
        } else {
            ShowErrorWithHelp(QString::fromStdString(message), kHelpContext);
            // An unreadable status file falls back to delimited text. This does not emit
            // activated, so the method is not entered again.
            FormatCombo->setCurrentIndex(kDelimitedText);
        }
    }
    // Asked again, because the failure branch may have changed the format.
    const bool status = Format() == kStatusFile;
    // A status file uses the page with rows, and the radio buttons are about to be hidden, so the
    // choice is set for the user.
    if (status) MultiLists->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{MultiLists, OneList, ItemsPerLine, itemsPerLineLabel_})
        w->setVisible(!status);
    Header->model()->setHeaderData(0, Qt::Horizontal,
                                   status ? QStringLiteral("List") : QStringLiteral("Items"));
    ItemsPerLineChange();
    ShowPage();
}

// The single drop-down is shown only for delimited text with One list checked; a status file gets
// the mapping rows.
void TDataListImportDlg::ShowPage() {
    Notebook->setCurrentWidget(
        OneList->isChecked() && Format() == kDelimitedText ? allItemsPage_ : itemsPerLinePage_);
    // The height follows the page shown: the hidden page claims no room.
    for (QWidget* page : {itemsPerLinePage_, allItemsPage_}) {
        // A stacked widget's size hint covers its largest page, but a page with the Ignored policy
        // adds nothing to it.
        const bool shown = page == Notebook->currentWidget();
        page->setSizePolicy(shown ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                            shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    // The single drop-down needs one line, so that page is capped at its hint; the mapping page
    // may grow with the dialog.
    Notebook->setMaximumHeight(Notebook->currentWidget() == allItemsPage_
                                   ? allItemsPage_->sizeHint().height()
                                   : QWIDGETSIZE_MAX);
    // Once the layout has taken the new page in, the dialog takes its height.
    if (isVisible())
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop, after the events already waiting. The pending layout is
            // applied first so that sizeHint() is up to date; the width the user chose is kept.
            // The timer is tied to this dialog and does not fire after its destruction.
            layout()->activate();
            resize(width(), sizeHint().height());
        });
}

// Replaces the entries but keeps what the field shows. A text equal to a list name selects that
// entry. Any other text gives index -1, which empties the field, so it has to be put back
// afterwards.
void TDataListImportDlg::Refill(QComboBox* combo) {
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(ListNames());
    const int at = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(at);
    if (at < 0) combo->setEditText(text);
}

// Drop-downs are created on demand and reused: going from 5 rows to 2 and back to 4 shows rows 3
// and 4 again with their earlier texts, as long as the dialog was not closed in between.
void TDataListImportDlg::ItemsPerLineChange() {
    const int count = RowCount();
    for (int i = 0; i < count; ++i) {
        if (i >= static_cast<int>(MappingCombos.size())) {
            auto* combo = new QComboBox(rowsArea_);
            combo->setObjectName(QStringLiteral("MappingCombo%1").arg(i));
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            MappingCombos.push_back(combo);
        }
        QComboBox* combo = MappingCombos[static_cast<size_t>(i)];
        // isHidden() tells whether the drop-down itself was hidden. isVisible() would also be
        // false for rows in use while the dialog is closed.
        if (i >= rowsInView_ || combo->isHidden()) {
            // Newly in view: all list names to choose from.
            Refill(combo);
            combo->show();
        }
    }
    for (size_t i = static_cast<size_t>(count); i < MappingCombos.size(); ++i)
        MappingCombos[i]->hide();
    // Set after the loop above, which compares with the old count, and before the header is
    // resized, since that already runs LayoutRows.
    rowsInView_ = count;
    PaintBox->Captions.clear();
    for (int i = 0; i < count; ++i)
        PaintBox->Captions << (Format() == kStatusFile ? StatusListNames[i]
                                                       : QString::number(i + 1));
    // The strip widens to show its captions whole; the user may make it narrower again.
    int widest = 0;
    for (const QString& caption : PaintBox->Captions)
        widest = std::max(widest, PaintBox->fontMetrics().horizontalAdvance(caption) + 12);
    // Only ever widens here: a 50-pixel caption asks for 62, which replaces a width of 39 but not
    // one of 80.
    if (widest > Header->sectionSize(0)) Header->resizeSection(0, widest);
    ScrollBox->verticalScrollBar()->setValue(0);
    LayoutRows();
}

// Places the rows by hand, as rowsArea_ has no layout. MappingCombos must hold at least
// rowsInView_ entries. With a viewport of 300 and a strip of 62, four drop-downs are 238 wide;
// with six rows and a scroll bar of 16 they are 222.
void TDataListImportDlg::LayoutRows() {
    const int count = rowsInView_;
    int rowHeight = kRowHeight;
    // The tallest drop-down sets the height of all rows, so row positions stay simple multiples.
    for (int i = 0; i < count; ++i)
        rowHeight =
            std::max(rowHeight, MappingCombos[static_cast<size_t>(i)]->minimumSizeHint().height());
    const int strip = Header->sectionSize(0);
    int width = ScrollBox->viewport()->width();
    if (count >= kVisibleRows) width -= ScrollBox->verticalScrollBar()->sizeHint().width();
    // Leaves the drop-downs at least 40 pixels however wide the strip is dragged. There is no
    // horizontal scroll bar, so the part beyond the viewport is cut off.
    width = std::max(width, strip + 40);
    // The scroll area takes its scroll range from the size of this widget.
    rowsArea_->resize(width, count * rowHeight);
    PaintBox->RowHeight = rowHeight;
    PaintBox->setGeometry(0, 0, strip, count * rowHeight);
    for (int i = 0; i < count; ++i)
        MappingCombos[static_cast<size_t>(i)]->setGeometry(strip, i * rowHeight, width - strip,
                                                           rowHeight);
    // New captions with an unchanged geometry would not cause a repaint by themselves.
    PaintBox->update();
}

bool TDataListImportDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBox->viewport() && event->type() == QEvent::Resize) LayoutRows();
    // The resize is not consumed, so the viewport still handles it.
    return TDataDialog::eventFilter(watched, event);
}

// Lists may have changed while the dialog was closed, so the names on offer are refreshed and
// typed texts are kept.
void TDataListImportDlg::showEvent(QShowEvent* event) {
    const QString text = AllItemsCombo->currentText();
    AllItemsCombo->clear();
    AllItemsCombo->addItems(ListNames());
    // Filling an empty drop-down selects its first entry, which would look like a choice of the
    // user. The index is reset before the earlier text returns.
    AllItemsCombo->setCurrentIndex(-1);
    AllItemsCombo->setEditText(text);
    for (QComboBox* combo : MappingCombos) Refill(combo);
    if (Format() == kDelimitedText) ItemsPerLineChange();
    NotepadStarted = false;
    TDataDialog::showEvent(event);
}

// Deletes the drop-downs hidden by a smaller row count. They sit at the end of the vector, so it
// is trimmed from the back: after going from 5 rows to 2, closing deletes three and their texts
// are gone.
void TDataListImportDlg::hideEvent(QHideEvent* event) {
    while (static_cast<int>(MappingCombos.size()) > rowsInView_) {
        delete MappingCombos.back();
        MappingCombos.pop_back();
    }
    TDataDialog::hideEvent(event);
}

// Turns the field of one drop-down into a list. False means the name was refused and the user has
// been told. True with a null target means no list was named, and the caller decides whether that
// is acceptable.
bool TDataListImportDlg::ResolveTarget(QComboBox* combo, int nameHelpContext, TDataList*& target) {
    // In an editable drop-down the text can differ from the entry last selected, so the entry's
    // list and the text are both passed on.
    TDataList* selected = combo->currentIndex() >= 0
                              ? FindDataList(combo->itemText(combo->currentIndex()).toStdString())
                              : nullptr;
    const TImportTarget t = ResolveImportTarget(combo->currentText().toStdString(), selected);
    if (t.TargetKind == TImportTarget::Kind::Refused) {
        combo->setEditText(QString::fromStdString(t.Text));
        ShowErrorWithHelp(QString::fromStdString(t.Message), nameHelpContext);
        combo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    target = t.List;
    // The name is taken from the resolved list, as the text typed may not match it exactly. The
    // entries are rebuilt before the search, so a list that appeared during resolving can be
    // found.
    const QString name = t.List ? QString::fromStdString(t.List->Name()) : QString();
    combo->clear();
    combo->addItems(ListNames());
    combo->setCurrentIndex(t.List ? combo->findText(name, Qt::MatchExactly) : -1);
    if (!t.List) combo->setEditText(QString());
    return true;
}

// Every target is resolved before the import starts. A name refused in a later row thus keeps the
// dialog open with nothing imported.
bool TDataListImportDlg::FormCloseQuery() {
    const bool oneList = Format() == kDelimitedText && OneList->isChecked();
    std::vector<TDataList*> targets;
    if (oneList) {
        TDataList* target = nullptr;
        if (!ResolveTarget(AllItemsCombo, hcEditData, target)) return false;
        // An empty field is accepted for a mapping row, but here it would leave the import without
        // any target.
        if (target == nullptr) {
            ShowErrorWithHelp(QStringLiteral("You must choose a data list to be imported into."),
                              kHelpContext);
            AllItemsCombo->setFocus(Qt::OtherFocusReason);
            return false;
        }
        targets.push_back(target);
    } else {
        for (QComboBox* combo : MappingRows()) {
            TDataList* target = nullptr;
            if (!ResolveTarget(combo, hcEditData, target)) return false;
            // A null target is kept as a placeholder, so that position i stays with row i: three
            // rows with the second empty give a list, null, a list.
            targets.push_back(target);
        }
    }
    RunImport(targets, oneList);
    return true;  // done, or failed and rolled back: the dialog closes either way
}

bool TDataListImportDlg::RunImport(const std::vector<TDataList*>& targets, bool oneList) {
    TImportRequest request;
    request.Path = fileName_.toStdString();
    request.FileName = request.Path;
    request.Targets = targets;
    if (Format() == kStatusFile) {
        request.From = TImportRequest::Source::StatusFile;
        // Names and targets are parallel: both follow the order of the mapping rows.
        for (const QString& n : StatusListNames) request.StatusNames.push_back(n.toStdString());
    } else {
        request.From =
            oneList ? TImportRequest::Source::OneList : TImportRequest::Source::MultipleLists;
    }
    // The leading :: selects the free function; without it this method's own name would be found.
    const TImportResult result = ::RunImport(request);
    if (result.Ok) {
        ShowInfo(QStringLiteral("Data List Import"),
                 QStringLiteral("Import completed successfully"));
        return true;
    }
    // A failure that is not the reader's is just reported. For a reader fault the user is asked a
    // question instead, and agreeing opens the file.
    if (!result.ReaderFault) {
        ShowErrorWithHelp(QString::fromStdString(result.Message), kHelpContext);
        return false;
    }
    if (Confirm(QString::fromStdString(ReaderFailureQuestion(result.Failure)), kHelpContext)) {
        // The user's own editor opens the file; no command line is made from its name.
        if (OpenInEditor)
            OpenInEditor(fileName_);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(fileName_));
        // Set for either way of opening; the next showing of the dialog clears it.
        NotepadStarted = true;
    }
    // Opening the file does not change the outcome: the import has failed.
    return false;
}
