// TScatterPlotDlg: the plot list and the controls of the selected plot.
#include "scatter_plot_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "color_button.h"
#include "data_list.h"

namespace {

// Returns the widget under its own type, not as QWidget*, so that creating, naming and assigning
// it fit in one expression.
template <typename T>
T* WithName(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

TScatterPlotDlg::TScatterPlotDlg(QWidget* parent) : TSettingsDialog(kHelpContext, parent) {
    setObjectName(QStringLiteral("ScatterPlotDlg"));
    setWindowTitle(QStringLiteral("Scatterplots"));

    ScatterPlotsListBox = WithName(new QListWidget(this), "ScatterPlotsListBox");
    AddPlotButton = WithName(new QPushButton(QStringLiteral("&Add Plot"), this), "AddPlotButton");
    DeletePlotButton =
        WithName(new QPushButton(QStringLiteral("&Delete Plot"), this), "DeletePlotButton");
    // A push button in a QDialog is auto-default unless told otherwise, and Enter pressed in a
    // field such as the name could then add or delete a plot.
    for (QPushButton* b : {AddPlotButton, DeletePlotButton}) b->setAutoDefault(false);
    NameEdit = WithName(new QLineEdit(this), "NameEdit");
    NameLabel = WithName(new QLabel(QStringLiteral("&Name:"), this), "NameLabel");
    NameLabel->setBuddy(NameEdit);

    // The four radio buttons share this group box as parent, which makes them exclusive.
    // StoreControls relies on that: it takes the shape of whichever button is checked.
    auto* shapeGroup = WithName(new QGroupBox(this), "ShapeGroup");
    SquareRadioButton =
        WithName(new QRadioButton(QStringLiteral("S&quare"), shapeGroup), "SquareRadioButton");
    CircleRadioButton =
        WithName(new QRadioButton(QStringLiteral("Ci&rcle"), shapeGroup), "CircleRadioButton");
    DiamondRadioButton =
        WithName(new QRadioButton(QStringLiteral("Dia&mond"), shapeGroup), "DiamondRadioButton");
    TriangleRadioButton =
        WithName(new QRadioButton(QStringLiteral("&Triangle"), shapeGroup), "TriangleRadioButton");
    auto* shapes = new QVBoxLayout(shapeGroup);
    for (QRadioButton* r :
         {SquareRadioButton, CircleRadioButton, DiamondRadioButton, TriangleRadioButton})
        shapes->addWidget(r);

    XValuesListBox = WithName(new QListWidget(this), "XValuesListBox");
    XValuesLabel = WithName(new QLabel(QStringLiteral("&X-values"), this), "XValuesLabel");
    XValuesLabel->setBuddy(XValuesListBox);
    YValuesListBox = WithName(new QListWidget(this), "YValuesListBox");
    YValuesLabel = WithName(new QLabel(QStringLiteral("&Y-values"), this), "YValuesLabel");
    YValuesLabel->setBuddy(YValuesListBox);
    for (QListWidget* l : {XValuesListBox, YValuesListBox}) l->setMinimumHeight(90);

    LineColorButton = WithName(new TColorButton(this), "LineColorButton");
    LineColorLabel = WithName(new QLabel(QStringLiteral("&Line..."), this), "LineColorLabel");
    LineColorLabel->setBuddy(LineColorButton);
    FillColorButton = WithName(new TColorButton(this), "FillColorButton");
    FillColorLabel = WithName(new QLabel(QStringLiteral("&Fill..."), this), "FillColorLabel");
    FillColorLabel->setBuddy(FillColorButton);
    for (TColorButton* b : {LineColorButton, FillColorButton}) {
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, b, &TColorButton::ChooseColor);
    }
    VisibleCheckBox = WithName(new QCheckBox(QStringLiteral("&Visible"), this), "VisibleCheckBox");
    ConnectPointsCheckBox =
        WithName(new QCheckBox(QStringLiteral("C&onnect Points"), this), "ConnectPointsCheckBox");

    // Left: the plots; right: the selected plot.
    auto* left = new QVBoxLayout;
    left->addWidget(ScatterPlotsListBox, 1);
    left->addWidget(AddPlotButton);
    left->addWidget(DeletePlotButton);
    auto* grid = new QGridLayout;
    grid->addWidget(NameLabel, 0, 0);
    grid->addWidget(NameEdit, 0, 1, 1, 3);
    grid->addWidget(XValuesLabel, 1, 0, 1, 2);
    grid->addWidget(YValuesLabel, 1, 2, 1, 2);
    grid->addWidget(XValuesListBox, 2, 0, 1, 2);
    grid->addWidget(YValuesListBox, 2, 2, 1, 2);
    grid->addWidget(LineColorLabel, 3, 0);
    grid->addWidget(LineColorButton, 3, 1);
    grid->addWidget(FillColorLabel, 3, 2);
    grid->addWidget(FillColorButton, 3, 3);
    grid->addWidget(VisibleCheckBox, 4, 0, 1, 2);
    grid->addWidget(ConnectPointsCheckBox, 4, 2, 1, 2);
    auto* right = new QHBoxLayout;
    right->addLayout(grid, 1);
    right->addWidget(shapeGroup);
    auto* contents = new QHBoxLayout;
    contents->addLayout(left);
    contents->addLayout(right, 1);
    SetContents(contents);

    // Qt emits currentRowChanged for changes made by code as well as by the user. Code here that
    // touches the list box therefore sets selecting_ around the change, and PlotSelected then
    // ignores the signal.
    connect(ScatterPlotsListBox, &QListWidget::currentRowChanged, this,
            &TScatterPlotDlg::PlotSelected);
    connect(AddPlotButton, &QPushButton::clicked, this, &TScatterPlotDlg::AddPlotButtonClick);
    connect(DeletePlotButton, &QPushButton::clicked, this, &TScatterPlotDlg::DeletePlotButtonClick);
    // Ctrl+Delete deletes from anywhere in the dialog, the name field included.
    auto* deleteKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this);
    // The shortcut works independently of the button, so it has to test the button's state itself.
    connect(deleteKey, &QShortcut::activated, this, [this] {
        if (DeletePlotButton->isEnabled()) DeletePlotButtonClick();
    });
    NameEdit->installEventFilter(this);
    ScatterPlotsListBox->installEventFilter(this);
}

TScatterPlotDlg::~TScatterPlotDlg() = default;

// Sees events of the name field and the plot list before they do. Qt sends ShortcutOverride ahead
// of a key press to ask whether the focused widget wants the key for itself. Ignoring that event
// and returning true keeps the line edit from claiming Ctrl+Delete, so the key reaches the
// QShortcut set up in the constructor.
bool TScatterPlotDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool del = key->key() == Qt::Key_Delete;
        // The name field would take Ctrl+Delete as "delete word": the dialog's key wins.
        if (watched == NameEdit && del && key->modifiers() == Qt::ControlModifier &&
            event->type() == QEvent::ShortcutOverride) {
            event->ignore();
            return true;
        }
        // In the list a plain Delete is enough. The key is consumed even when no plot is selected.
        // In the name field it still deletes a character, because this test looks at the list
        // only.
        if (watched == ScatterPlotsListBox && del && key->modifiers() == Qt::NoModifier &&
            event->type() == QEvent::KeyPress) {
            if (current_ >= 0) DeletePlotButtonClick();
            return true;
        }
    }
    return TSettingsDialog::eventFilter(watched, event);
}

// Changes plots_ alone. The list box and the controls follow when FormShow runs at the next show
// event.
void TScatterPlotDlg::SetPlots(const TScatterPlotList& plots) {
    plots_ = CopyScatterPlots(plots);
}

// The plots and the row-numbers list must be set before exec, because showing the dialog runs
// FormShow, which fills the boxes from both. After anything but OK the caller's plots are left
// untouched; after OK they are replaced by a move, which empties the dialog's own store.
bool TScatterPlotDlg::Edit(TScatterPlotList& plots, IDataList* rowNumbers) {
    SetPlots(plots);
    SetRowNumbers(rowNumbers);
    if (exec() != QDialog::Accepted) return false;
    plots = TakePlots();
    return true;
}

void TScatterPlotDlg::showEvent(QShowEvent* event) {
    TSettingsDialog::showEvent(event);
    FormShow();
}

// Rebuilds everything shown from plots_ and the current data lists. current_ is dropped first, so
// that no plot counts as selected while the boxes are refilled, and the first plot is selected
// without storing, since the controls do not show any of these plots yet. Both list boxes are
// filled in the order of lists_, so a row number is also an index into it.
void TScatterPlotDlg::FormShow() {
    current_ = -1;
    lists_.clear();
    FillListNames(rowNumbers_, lists_);
    for (QListWidget* box : {XValuesListBox, YValuesListBox}) {
        box->clear();
        for (const auto& [name, list] : lists_) box->addItem(Text(name));
    }
    selecting_ = true;
    ScatterPlotsListBox->clear();
    for (const TNamedScatterPlot& p : plots_) ScatterPlotsListBox->addItem(Text(p.Name));
    selecting_ = false;
    if (!plots_.empty()) Select(0, false);
    EnableControls();
}

void TScatterPlotDlg::PlotSelected(int row) {
    if (selecting_) return;
    Select(row, true);
}

// Makes row the current plot, or none when it is out of range. Storing has to come before current_
// changes, because StoreControls writes to the plot that current_ names. Example: with plot 0
// current, a click on row 2 saves the controls to plot 0, then sets current_ to 2 and loads plot
// 2. Callers pass storeFirst as false when the controls do not belong to a live plot.
void TScatterPlotDlg::Select(int row, bool storeFirst) {
    if (storeFirst) StoreControls();
    current_ = row >= 0 && row < static_cast<int>(plots_.size()) ? row : -1;
    selecting_ = true;
    ScatterPlotsListBox->setCurrentRow(current_);
    selecting_ = false;
    LoadControls();
}

// Finds a list by pointer, not by name. A list that is not on offer gives -1, which leaves the
// list box without a current row.
int TScatterPlotDlg::RowOfList(const IDataList* list) const {
    for (size_t i = 0; i < lists_.size(); ++i) {
        if (lists_[i].second == list) return static_cast<int>(i);
    }
    return -1;
}

// The one table that both StoreControls and LoadControls use, so the two directions cannot
// disagree. The order counts: LoadControls falls back on the first entry.
TScatterPlotDlg::TShapeButtons TScatterPlotDlg::ShapeButtons() const {
    return {{{SquareRadioButton, ssSquare},
             {CircleRadioButton, ssCircle},
             {DiamondRadioButton, ssDiamond},
             {TriangleRadioButton, ssTriangle}}};
}

// Writes the controls back to the current plot; without one it does nothing. Select and
// FormCloseQuery call it, so edits reach plots_ when the selection moves or the dialog is about to
// close, not at each keystroke.
void TScatterPlotDlg::StoreControls() {
    if (current_ < 0) return;
    TScatterPlot& p = *plots_[static_cast<size_t>(current_)].Plot;
    for (const auto& [button, shape] : ShapeButtons())
        if (button->isChecked()) p.Shape = shape;
    // A box with no current row leaves the plot's list and index as they were. A plot whose list
    // is not on offer thus keeps it until the user picks another.
    const int x = XValuesListBox->currentRow(), y = YValuesListBox->currentRow();
    if (x >= 0 && x < static_cast<int>(lists_.size())) {
        p.XList = lists_[static_cast<size_t>(x)].second;
        p.XIndex = static_cast<int16_t>(x);
    }
    if (y >= 0 && y < static_cast<int>(lists_.size())) {
        p.YList = lists_[static_cast<size_t>(y)].second;
        p.YIndex = static_cast<int16_t>(y);
    }
    p.LineColor = LineColorButton->Color();
    p.FillColor = FillColorButton->Color();
    p.Visible = VisibleCheckBox->isChecked();
    p.ConnectPoints = ConnectPointsCheckBox->isChecked();
    // The new name goes to the list box too. This relies on row i of the box standing for
    // plots_[i], which adding and deleting must preserve.
    plots_[static_cast<size_t>(current_)].Name = NameEdit->text().toStdString();
    ScatterPlotsListBox->item(current_)->setText(NameEdit->text());
}

void TScatterPlotDlg::LoadControls() {
    if (current_ < 0) return;
    const TNamedScatterPlot& named = plots_[static_cast<size_t>(current_)];
    const TScatterPlot& p = *named.Plot;
    // A shape the dialog does not know shows as the first (the square).
    const TShapeButtons buttons = ShapeButtons();
    QRadioButton* shown = buttons.front().first;
    for (const auto& [button, shape] : buttons)
        if (shape == p.Shape) shown = button;
    shown->setChecked(true);
    XValuesListBox->setCurrentRow(RowOfList(p.XList));
    YValuesListBox->setCurrentRow(RowOfList(p.YList));
    LineColorButton->SetColor(p.LineColor);
    FillColorButton->SetColor(p.FillColor);
    VisibleCheckBox->setChecked(p.Visible);
    ConnectPointsCheckBox->setChecked(p.ConnectPoints);
    NameEdit->setText(Text(named.Name));
}

// Depends only on whether there are plots, so it has to be called after each change of their
// number. The Add Plot button is not in the list, as it must work when there are none.
void TScatterPlotDlg::EnableControls() {
    const bool any = !plots_.empty();
    for (QWidget* w : std::initializer_list<QWidget*>{
             NameEdit, NameLabel, LineColorButton, FillColorButton, VisibleCheckBox,
             SquareRadioButton, CircleRadioButton, DiamondRadioButton, TriangleRadioButton,
             XValuesListBox, YValuesListBox, DeletePlotButton, XValuesLabel, YValuesLabel,
             LineColorLabel, FillColorLabel, ConnectPointsCheckBox})
        w->setEnabled(any);
}

// Appends a plot and selects it. The number in the name is the count of plots plus one: with two
// plots the next is Plot3. Plots are told apart by row, not by name.
void TScatterPlotDlg::AddPlotButtonClick() {
    const std::string name = "Plot" + std::to_string(plots_.size() + 1);
    auto plot = std::make_unique<TScatterPlot>();
    const int dataLists = DataListCount();
    // One data list (or none) is plotted against its row numbers; otherwise the first two.
    const int16_t x = dataLists < 2 ? 0 : 1, y = dataLists < 2 ? 1 : 2;
    // Rows 1 and 2 skip the row numbers in row 0. The size checks cover a lists_ too short for the
    // chosen row, in which case the list pointer keeps its default.
    if (x < static_cast<int>(lists_.size())) plot->XList = lists_[static_cast<size_t>(x)].second;
    if (y < static_cast<int>(lists_.size())) plot->YList = lists_[static_cast<size_t>(y)].second;
    plot->XIndex = x;
    plot->YIndex = y;
    // The fill color is worked out from the last plot's fill and the new plot's line color. The
    // first plot has no predecessor and keeps its default.
    if (!plots_.empty()) {
        plot->FillColor = NextGraphColorAvoiding(plots_.back().Plot->FillColor, plot->LineColor);
    }
    plots_.push_back({name, std::move(plot)});
    selecting_ = true;
    ScatterPlotsListBox->addItem(Text(name));
    selecting_ = false;
    // The new plot and its item are both in place before this call. current_ still names the plot
    // selected before, so storing first saves that plot's pending edits.
    Select(static_cast<int>(plots_.size()) - 1, true);
    EnableControls();
    ScatterPlotsListBox->setFocus();
}

// The controls still show the deleted plot, so current_ is cleared and Select is told not to
// store; otherwise those values would overwrite a neighbor. takeItem hands the item to the caller,
// hence the delete, and it can move the current row, hence selecting_.
void TScatterPlotDlg::DeletePlotButtonClick() {
    if (current_ < 0) return;
    const int row = current_;
    plots_.erase(plots_.begin() + row);
    current_ = -1;
    selecting_ = true;
    delete ScatterPlotsListBox->takeItem(row);
    selecting_ = false;
    // The plot that moves up into the gap is selected, or the new last one. Deleting row 2 of
    // three gives min(2, 1) = 1; deleting the only plot gives min(0, -1) = -1, no selection.
    Select(std::min(row, static_cast<int>(plots_.size()) - 1), false);
    EnableControls();
    ScatterPlotsListBox->setFocus();
}

// Stores the controls first, so that the check sees the latest edits of the current plot. The
// first plot with row numbers on both axes is selected before the error appears, so the message
// points at that plot's own lists. The test of p.XList keeps a plot without lists from matching a
// null rowNumbers_.
bool TScatterPlotDlg::FormCloseQuery() {
    StoreControls();
    for (size_t i = 0; i < plots_.size(); ++i) {
        const TScatterPlot& p = *plots_[i].Plot;
        if (p.XList && p.XList == rowNumbers_ && p.YList == rowNumbers_) {
            Select(static_cast<int>(i), true);
            ShowFieldError(XValuesListBox,
                           QStringLiteral("You cannot use row numbers for both X and Y"));
            return false;
        }
    }
    return true;
}

// Drops the copies, so Plots() is empty after a cancel and SetPlots is needed before the next use.
void TScatterPlotDlg::reject() {
    plots_.clear();
    TSettingsDialog::reject();
}
