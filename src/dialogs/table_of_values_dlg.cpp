/*
 * Shows a modeless grid of x values and computed columns that scrolls without end in both
 * directions, and can save the rows in view as new data lists. Refresh fetches the columns into
 * table_, and the model then asks table_ for a cell's text only when the view wants it. The start
 * and step fields change table_ once both hold usable values. The model's origin_ ties grid rows
 * to table rows; ScrollToRow moves it together with the scroll bar, so the two must not be changed
 * apart.
 */
#include "table_of_values_dlg.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "data_list.h"
#include "entry_conversion.h"
#include "number_edit.h"

// The model has a fixed, large number of rows; model row kMiddle is table row origin_. When the
// view comes near either end, origin_ moves and the view jumps back to the middle, so the user
// can scroll without end while the model never computes more than the view asks for.
class TValueTableModel : public QAbstractTableModel {
  public:
    // An odd count leaves the same room on both sides: kMiddle is 100000, with 100000 rows above
    // it and 100000 below.
    static constexpr int kRows = 200001;
    static constexpr int kMiddle = kRows / 2;

    explicit TValueTableModel(TValueTable& table, QObject* parent)
        : QAbstractTableModel(parent), table_(table) {}

    // A valid parent is a cell, and cells of a flat table have no children, so the count is then
    // 0.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kRows;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : table_.ColumnCount();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (role != Qt::DisplayRole) return {};
        return QString::fromStdString(table_.Cell(TableRow(index.row()), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        // Column 0 is x, so grid column n shows Columns[n - 1].
        if (section == 0) return QStringLiteral("x");
        return QString::fromStdString(table_.Columns[static_cast<size_t>(section - 1)].Title);
    }

    // With origin_ 500, model row 100003 is table row 503, and ModelRow turns 503 back into
    // 100003. Table rows are 64-bit and may be negative, while model rows stay within int.
    int64_t TableRow(int modelRow) const { return origin_ + (modelRow - kMiddle); }
    int ModelRow(int64_t tableRow) const { return static_cast<int>(tableRow - origin_) + kMiddle; }
    // Every cell may now show another row while the shape of the grid stays the same, so
    // dataChanged is enough and the view keeps its scroll position.
    void SetOrigin(int64_t origin) {
        origin_ = origin;
        emit dataChanged(index(0, 0), index(kRows - 1, table_.ColumnCount() - 1));
    }
    int64_t Origin() const { return origin_; }
    // Needed when the number of columns may have changed, which dataChanged cannot tell a view.
    void Reset() {
        beginResetModel();
        endResetModel();
    }

  private:
    TValueTable& table_;
    int64_t origin_ = 0;
};

namespace {

// Wide enough for the 15 digits of the general format with sign, point and exponent.
constexpr int kColumnWidth = 150;

// A name for a new list: base itself, or base_2, base_3, ... when it is taken.
std::string FreeListName(const std::string& base) {
    std::string message;
    if (ValidateListName(base, message)) return base;
    // The plain name counts as the first, so suffixes start at 2. The loop ends only at a name
    // that ValidateListName accepts.
    for (int k = 2;; ++k) {
        const std::string name = base + "_" + std::to_string(k);
        if (ValidateListName(name, message)) return name;
    }
}

// "Y2[3]" -> "TableY2_3".
std::string ListBaseName(const std::string& title) {
    std::string name = "Table";
    for (char c : title) {
        if (c == '[')
            name += '_';
        else if (c != ']')
            name += c;
    }
    return name;
}

}  // namespace

TTableOfValuesDlg::TTableOfValuesDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TableOfValuesDlg");
    setWindowTitle(QStringLiteral("Table of Values"));
    setModal(false);

    auto numberField = [this](const char* name, const QString& hint, Real value) {
        auto* field = new TNumberEdit(this);
        field->setObjectName(QString::fromLatin1(name));
        field->SetStringToNumber(EntryFieldStringToNumber);
        field->SetChangeColor(true);
        field->SetHint(hint);
        field->SetRealNumber(value);
        field->installEventFilter(this);
        connect(field, &QLineEdit::editingFinished, this, [this] { StartStepEditExit(); });
        return field;
    };
    StartEdit = numberField("StartEdit", QStringLiteral("The x value of the first row"), 0);
    StepEdit = numberField("StepEdit", QStringLiteral("The x step from one row to the next"), 1);
    // These must match the values given to the two fields, because StartStepEditExit compares the
    // fields with table_ to see whether anything changed.
    table_.Start = 0;
    table_.Step = 1;

    model_ = new TValueTableModel(table_, this);
    ValuesGrid = new QTableView(this);
    ValuesGrid->setObjectName("ValuesGrid");
    ValuesGrid->setModel(model_);
    ValuesGrid->verticalHeader()->hide();
    ValuesGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ValuesGrid->verticalHeader()->setDefaultSectionSize(ValuesGrid->fontMetrics().height() + 6);
    // Fixed widths: sizing columns to their contents would work out far more rows than shown.
    ValuesGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ValuesGrid->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    ValuesGrid->horizontalHeader()->setStretchLastSection(true);
    ValuesGrid->setWordWrap(false);
    ValuesGrid->setSelectionMode(QAbstractItemView::NoSelection);
    ValuesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling per item makes the scroll bar's value the model row at the top of the view.
    // ScrollToRow and Recentre both depend on that.
    ValuesGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ValuesGrid->setMinimumSize(360, 300);
    ValuesGrid->installEventFilter(this);
    connect(ValuesGrid->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { Recentre(); });

    StoreBtn = new QPushButton(QStringLiteral("&Store in Data Lists"), this);
    StoreBtn->setObjectName("StoreBtn");
    StoreBtn->setAutoDefault(false);
    connect(StoreBtn, &QPushButton::clicked, this, [this] { StoreBtnClick(); });
    CloseBtn = new QPushButton(QStringLiteral("Close"), this);
    CloseBtn->setObjectName("CloseBtn");
    CloseBtn->setAutoDefault(false);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
    HelpBtn->setObjectName("HelpBtn");
    HelpBtn->setAutoDefault(false);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        if (HelpHook) HelpHook(kHelpContext);
    });
    StatusLine = new QLabel(this);
    StatusLine->setObjectName("StatusLine");
    StatusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* fields = new QHBoxLayout;
    auto* startLabel = new QLabel(QStringLiteral("S&tart:"), this);
    startLabel->setBuddy(StartEdit);
    auto* stepLabel = new QLabel(QStringLiteral("St&ep:"), this);
    stepLabel->setBuddy(StepEdit);
    fields->addWidget(startLabel);
    fields->addWidget(StartEdit);
    fields->addSpacing(12);
    fields->addWidget(stepLabel);
    fields->addWidget(StepEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StoreBtn);
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(ValuesGrid, 1);
    layout->addLayout(buttons);
    layout->addWidget(StatusLine);
    ScrollToRow(0);
}

TTableOfValuesDlg::~TTableOfValuesDlg() = default;

// The top row is read before the reset, because a reset loses the view's position, and is then
// restored. Without a ColumnsHook only the x column is left.
void TTableOfValuesDlg::Refresh() {
    table_.Columns = ColumnsHook ? ColumnsHook() : std::vector<TValueColumn>{};
    const int64_t top = ShownRows().first;
    model_->Reset();
    ScrollToRow(top);
}

void TTableOfValuesDlg::ShowAndRefresh() {
    Refresh();
    // The size is set only when the dialog was hidden, so a window that is already open keeps the
    // user's size. Three columns want 3 * 150 + 60 = 510 pixels; one column wants 210 and gets
    // 380.
    if (!isVisible()) {
        const int wanted = kColumnWidth * table_.ColumnCount() + 60;
        resize(std::clamp(wanted, 380, 900), std::max(height(), 420));
    }
    show();
    raise();
    activateWindow();
}

// Applies both fields together or not at all: a bad value or a zero step shows a message and
// leaves the table as it was. Unchanged values return early, since merely leaving a field would
// otherwise scroll the grid back to row 0.
void TTableOfValuesDlg::StartStepEditExit() {
    const Real start = StartEdit->RealNumber();
    if (!StartEdit->Valid()) return ShowStatus(StartEdit->Hint());
    const Real step = StepEdit->RealNumber();
    if (!StepEdit->Valid()) return ShowStatus(StepEdit->Hint());
    if (step == 0) return ShowStatus(QStringLiteral("The step cannot be zero"));
    ShowStatus(QString());
    if (start == table_.Start && step == table_.Step) return;
    table_.Start = start;
    table_.Step = step;
    model_->SetOrigin(model_->Origin());
    ScrollToRow(0);
}

// Returns the first and last table row in view, both included, counting a bottom row that is only
// partly visible. rowAt gives -1 where there is no row: at the bottom the last model row stands
// in, and at the top the result is {0, -1}, an empty range.
std::pair<int64_t, int64_t> TTableOfValuesDlg::ShownRows() const {
    const int first = ValuesGrid->rowAt(0);
    int last = ValuesGrid->rowAt(ValuesGrid->viewport()->height() - 1);
    if (last < 0) last = TValueTableModel::kRows - 1;
    if (first < 0) return {0, -1};
    return {model_->TableRow(first), model_->TableRow(last)};
}

// Puts the given table row at the top by making it model row kMiddle and scrolling there. The
// scroll bar's signal calls Recentre again, which returns at once because the middle is far from
// both ends.
void TTableOfValuesDlg::ScrollToRow(int64_t row) {
    model_->SetOrigin(row);
    ValuesGrid->verticalScrollBar()->setValue(TValueTableModel::kMiddle);
}

void TTableOfValuesDlg::Recentre() {
    const int value = ValuesGrid->verticalScrollBar()->value();
    // Up to 1000 rows from the top or about 2000 from the bottom the view jumps. With origin_ 0
    // and the bar at 1000, the top row is 1000 - 100000 = -99000; that becomes the origin and the
    // bar returns to 100000, so the same row stays on top.
    if (value > 1000 && value < TValueTableModel::kRows - 2000) return;
    ScrollToRow(model_->TableRow(value));
}

void TTableOfValuesDlg::StoreBtnClick() {
    const auto [first, last] = ShownRows();
    if (last < first) return;
    std::vector<std::string> names;
    for (int col = 0; col < table_.ColumnCount(); ++col) {
        const std::string title =
            col == 0 ? "X" : table_.Columns[static_cast<size_t>(col - 1)].Title;
        // The name is sought only after the previous column's list has been made, so two columns
        // with one title do not compete for the same name.
        const std::string name = FreeListName(ListBaseName(title));
        TDataList* list = NewDataList(name);
        for (int64_t row = first; row <= last; ++row) {
            Real value = 0;
            // A row without a value in this column adds nothing, so a list can hold fewer entries
            // than the row count reported below.
            if (table_.Value(row, col, value)) list->Add(value);
        }
        names.push_back(name);
    }
    QString joined;
    for (const std::string& n : names)
        joined += (joined.isEmpty() ? "" : ", ") + QString::fromStdString(n);
    ShowStatus(QStringLiteral("%1 rows stored in %2").arg(last - first + 1).arg(joined));
    if (OnListsStored) OnListsStored();
}

void TTableOfValuesDlg::ShowStatus(const QString& text) {
    StatusLine->setText(text);
}

// Handles keys for the two fields and the grid. The focus event only updates the status line and
// is passed on, since the field still needs it.
bool TTableOfValuesDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == StartEdit || watched == StepEdit))
        ShowStatus(static_cast<TNumberEdit*>(watched)->Hint());
    if (event->type() == QEvent::KeyPress && (watched == StartEdit || watched == StepEdit)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter applies the values and stops here, so the dialog does not also act on the key.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            StartStepEditExit();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == ValuesGrid) {
        // Page keys and arrows move the rows, not a current cell (there is none).
        auto* key = static_cast<QKeyEvent*>(event);
        QScrollBar* bar = ValuesGrid->verticalScrollBar();
        const int page = std::max(1, bar->pageStep());
        // Moving the bar instead of a cell also sends valueChanged, so Recentre runs and a held
        // key can go on past the model's ends.
        switch (key->key()) {
            case Qt::Key_Up:
                bar->setValue(bar->value() - 1);
                return true;
            case Qt::Key_Down:
                bar->setValue(bar->value() + 1);
                return true;
            case Qt::Key_PageUp:
                bar->setValue(bar->value() - page);
                return true;
            case Qt::Key_PageDown:
                bar->setValue(bar->value() + page);
                return true;
            default:
                break;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && HelpHook) {
            HelpHook(kHelpContext);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
