// TRegressDlg: layout, filling, the store boxes and the checks made on OK.
#include "regress_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "data_list.h"
#include "help_context.h"
#include "regress.h"

namespace {

// Lets the user choose the x and y lists, a regression type and optional lists for predicted
// values and residuals, and writes the choices into the TRegress behind regress_, which must be
// set before OK. Each showing runs FormShow, which refills lists_ and the boxes, so that a row in
// a list box is an index into lists_; the drop-downs carry list pointers instead. OK runs
// FormCloseQuery, which checks the lists and then resolves the store targets, possibly creating
// lists. A refusal keeps the dialog open, though TRegress may be partly written by then.
template <typename T>
T* WithName(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// FormCloseQuery casts the selected row to TRegressionType, so the rows must keep the order of its
// enumerators.
const char* const kTypeRows[kRegressionTypeCount] = {
    "Linear: y=ax+b",
    "Quadratic: y=ax^2 + bx + c",
    "Cubic: y=ax^3 + bx^2 + cx +d",
    "Quartic: y=ax^4 + bx^3 + cx^2 + dx + e",
    "Logrithmic: y=a*ln(x)+b",
    "Exponential: y=ab^x",
    "Power: y=ax^b",
    "Median-Median: y=ax+b",
};

// The drop-down only carries the address and does not keep the list alive; FormShow builds the
// items anew at each showing.
IDataList* ListOfItem(const QComboBox* combo, int index) {
    return reinterpret_cast<IDataList*>(combo->itemData(index).value<quintptr>());
}

}  // namespace

TRegressDlg::TRegressDlg(QWidget* parent) : TSettingsDialog(kHelpContext, parent) {
    setObjectName(QStringLiteral("RegressDlg"));
    setWindowTitle(QStringLiteral("Regression"));

    auto* dataGroup = WithName(new QGroupBox(QStringLiteral("&Lists"), this), "DataGroupBox");
    XValuesListBox = WithName(new QListWidget(dataGroup), "XValuesListBox");
    YValuesListBox = WithName(new QListWidget(dataGroup), "YValuesListBox");
    auto* xLabel = new QLabel(QStringLiteral("&X-values"), dataGroup);
    xLabel->setBuddy(XValuesListBox);
    auto* yLabel = new QLabel(QStringLiteral("&Y-values"), dataGroup);
    yLabel->setBuddy(YValuesListBox);
    auto* dataGrid = new QGridLayout(dataGroup);
    dataGrid->addWidget(xLabel, 0, 0);
    dataGrid->addWidget(yLabel, 0, 1);
    dataGrid->addWidget(XValuesListBox, 1, 0);
    dataGrid->addWidget(YValuesListBox, 1, 1);

    auto* typeGroup = WithName(new QGroupBox(QStringLiteral("&Type"), this), "GroupBox1");
    TypeListBox = WithName(new QListWidget(typeGroup), "TypeListBox");
    for (const char* row : kTypeRows) TypeListBox->addItem(QString::fromLatin1(row));
    TypeListBox->setMinimumWidth(TypeListBox->sizeHintForColumn(0) + 24);
    (new QVBoxLayout(typeGroup))->addWidget(TypeListBox);

    // Builds one store group for either kind of result. The last three parameters are references
    // to the member pointers, so the call itself fills in the members. The drop-down and the Plot
    // box start disabled because the Store box starts unchecked.
    const auto targetGroup = [this](const char* title, const char* groupName, const char* storeName,
                                    const char* comboName, const char* plotName, QCheckBox*& store,
                                    QComboBox*& combo, QCheckBox*& plot) {
        auto* group = WithName(new QGroupBox(QString::fromLatin1(title), this), groupName);
        store = WithName(new QCheckBox(QStringLiteral("&Store in list:"), group), storeName);
        combo = WithName(new QComboBox(group), comboName);
        combo->setEditable(true);
        // Otherwise Enter would add the typed text as an item with no list behind it, while
        // ResolveTarget takes a list from every item it finds.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);  // the typed text stays as typed
        combo->setEnabled(false);
        plot = WithName(new QCheckBox(QStringLiteral("Plot"), group), plotName);
        plot->setEnabled(false);
        auto* row = new QHBoxLayout(group);
        row->addWidget(store);
        row->addWidget(combo, 1);
        row->addWidget(plot);
        return group;
    };
    QGroupBox* predGroup =
        targetGroup("&Predicted Values", "GroupBox2", "StorePredValues", "PredValuesCombo",
                    "PlotPredValues", StorePredValues, PredValuesCombo, PlotPredValues);
    QGroupBox* residGroup = targetGroup("&Residuals", "GroupBox3", "StoreResids", "ResidsCombo",
                                        "PlotResids", StoreResids, ResidsCombo, PlotResids);
    // clicked comes from the user's action only, unlike toggled, so a setChecked in code would not
    // move the focus or fill in a name.
    connect(StorePredValues, &QCheckBox::clicked, this, &TRegressDlg::StorePredValuesClick);
    connect(StoreResids, &QCheckBox::clicked, this, &TRegressDlg::StoreResidsClick);

    auto* top = new QHBoxLayout;
    top->addWidget(dataGroup, 1);
    top->addWidget(typeGroup);
    auto* contents = new QVBoxLayout;
    contents->addLayout(top);
    contents->addWidget(predGroup);
    contents->addWidget(residGroup);
    SetContents(contents);
    OKBtn->setAutoDefault(true);
}

TRegressDlg::~TRegressDlg() = default;

bool TRegressDlg::PlotPredictedValues() const {
    // Unchecking Store disables the Plot box but leaves its check mark, so both have to be asked.
    return StorePredValues->isChecked() && PlotPredValues->isChecked();
}

bool TRegressDlg::PlotResiduals() const {
    return StoreResids->isChecked() && PlotResids->isChecked();
}

void TRegressDlg::showEvent(QShowEvent* event) {
    TSettingsDialog::showEvent(event);
    // Comes after the base class has settled the status line width, which affects the size. On a
    // free area of 1920 by 1080 at the origin, a 600 by 400 dialog has its centre at (299, 199)
    // and moves to (660, 340).
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    FormShow();
}

void TRegressDlg::FormShow() {
    lists_.clear();
    FillListNames(rowNumbers_, lists_);
    // Rows are added in the order of lists_ and must stay so; sorting a box would make
    // FormCloseQuery pick the wrong list.
    for (QListWidget* box : {XValuesListBox, YValuesListBox}) {
        box->clear();
        for (const auto& [name, list] : lists_) box->addItem(QString::fromStdString(name));
    }
    XValuesListBox->setCurrentRow(0);
    // With two or more lists y starts on the second, so that x and y differ at first. With none,
    // no row is selected and FormCloseQuery refuses the -1.
    YValuesListBox->setCurrentRow(lists_.size() > 1 ? 1 : 0);
    TypeListBox->setCurrentRow(static_cast<int>(TRegressionType::Linear));
    for (QComboBox* combo : {PredValuesCombo, ResidsCombo}) {
        // clear() also empties the edit, so a name typed at an earlier showing is kept aside.
        const QString typed = combo->currentText();
        combo->clear();
        for (int32_t i = 0; i < DataListCount(); ++i) {
            TDataList* list = DataListAt(i);
            combo->addItem(QString::fromStdString(list->Name()),
                           QVariant::fromValue(reinterpret_cast<quintptr>(list)));
        }
        // The first item added to an empty drop-down becomes current; this undoes it. The text is
        // restored afterwards because changing the index rewrites it, and with no selection
        // ResolveTarget looks the text up by name.
        combo->setCurrentIndex(-1);
        combo->setEditText(typed);
    }
    XValuesListBox->setFocus();
}

void TRegressDlg::StorePredValuesClick() {
    StoreClick(StorePredValues, PredValuesCombo, PlotPredValues, "PredV");
}

void TRegressDlg::StoreResidsClick() {
    StoreClick(StoreResids, ResidsCombo, PlotResids, "Resids");
}

void TRegressDlg::StoreClick(QCheckBox* store, QComboBox* combo, QCheckBox* plot,
                             const char* initial) {
    const bool on = store->isChecked();
    combo->setEnabled(on);
    plot->setEnabled(on);
    if (!on) return;
    // A name already there is kept; only an empty edit gets the initial one, selected so that
    // typing replaces it.
    if (combo->currentText().isEmpty()) {
        combo->setEditText(QString::fromLatin1(initial));
        combo->lineEdit()->selectAll();
    }
    combo->setFocus();
}

void TRegressDlg::Refuse(QWidget* focus, const QString& message, int helpContext) {
    // Focused before the message, so that the user is back at the control at fault once the box
    // closes.
    focus->setFocus();
    // The hook stands in for the whole box, including its Help button.
    if (ShowErrorHook) {
        ShowErrorHook(message, helpContext);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), message, QMessageBox::Ok, this);
    if (helpContext != hcNone) box.addButton(QMessageBox::Help);
    if (box.exec() == QMessageBox::Help && HelpHook) HelpHook(helpContext);
}

void TRegressDlg::AddTargetItem(IDataList* list) {
    // Both drop-downs offer the new list at once, so that OK finds it again after a refusal.
    for (QComboBox* combo : {PredValuesCombo, ResidsCombo}) {
        const QString typed = combo->currentText();
        const int selected = combo->currentIndex();
        combo->addItem(QString::fromStdString(list->Name()),
                       QVariant::fromValue(reinterpret_cast<quintptr>(list)));
        // The index goes first, since setting it rewrites the edit text. An index of -1 also
        // undoes the selection that an empty drop-down gives its first item.
        combo->setCurrentIndex(selected);
        combo->setEditText(typed);
    }
}

// Turns the drop-down's state into a list. A selected item with unchanged text is taken as it is;
// with nothing selected the text is looked up among the items; text that matches none, or an
// edited selection, names a new list. A blank name gives None without a message, and Refused means
// the user has already been told why.
TRegressDlg::TTargetResult TRegressDlg::ResolveTarget(QComboBox* combo, const char* description,
                                                      TTarget& target) {
    target = {};
    int index = combo->currentIndex();
    const QString text = combo->currentText();
    // Settled before an edited selection resets index to -1, so that such text skips the lookup
    // and goes on to ValidateListName.
    bool lookUp = index < 0;
    if (index >= 0 && text != combo->itemText(index)) {
        // A selection whose text was edited: the text is a new name, not a choice.
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
        index = -1;
    }
    const QString trimmed = text.trimmed();
    if (lookUp) {
        for (int i = 0; i < combo->count() && index < 0; ++i) {
            // Case and outer blanks do not matter: " predv " finds PredV. The first match ends the
            // loop.
            if (combo->itemText(i).compare(trimmed, Qt::CaseInsensitive) == 0) index = i;
        }
        if (index >= 0) combo->setCurrentIndex(index);
    }
    if (index >= 0) {
        // A target's index counts from 1, so the third item, at index 2, gives 3.
        target = {ListOfItem(combo, index), index + 1};
    } else {
        combo->setEditText(trimmed);
        if (trimmed.isEmpty()) return TTargetResult::None;
        std::string message;
        const std::string name = trimmed.toStdString();
        if (!ValidateListName(name, message)) {
            Refuse(combo, QString::fromStdString(message), hcEditData);
            return TTargetResult::Refused;
        }
        TDataList* list = NewDataList(name);
        AddTargetItem(list);
        // The new item is the last one. Selecting it makes a later OK take this list as it stands
        // instead of trying to create the name again.
        combo->setCurrentIndex(combo->count() - 1);
        target = {list, DataListCount()};
    }
    // Relies on FormCloseQuery having stored XList and YList before it resolves any target.
    const char* same = target.List == regress_->XList   ? "x-values"
                       : target.List == regress_->YList ? "y-values"
                                                        : nullptr;
    if (same) {
        target = {};
        Refuse(combo,
               QStringLiteral("You cannot store %1 in the same list as the %2")
                   .arg(QString::fromLatin1(description), QString::fromLatin1(same)),
               kHelpContext);
        return TTargetResult::Refused;
    }
    return TTargetResult::Found;
}

bool TRegressDlg::FormCloseQuery() {
    TRegress& r = *regress_;
    // With no row selected currentRow is -1, which counts as the first row.
    const int type = std::max(0, TypeListBox->currentRow());
    r.RegressionType = static_cast<TRegressionType>(type);
    const int x = XValuesListBox->currentRow(), y = YValuesListBox->currentRow();
    if (x < 0 || y < 0) {
        Refuse(x < 0 ? XValuesListBox : YValuesListBox,
               QStringLiteral("Choose the lists of the x-values and the y-values"), kHelpContext);
        return false;
    }
    r.XList = lists_[static_cast<size_t>(x)].second;
    r.XIndex = x;
    r.YList = lists_[static_cast<size_t>(y)].second;
    r.YIndex = y;
    // Row numbers may serve as one of the two lists; for both they would only yield y = x.
    if (r.XList == rowNumbers_ && r.YList == rowNumbers_) {
        Refuse(XValuesListBox, QStringLiteral("You cannot use row numbers for both X and Y"),
               hcScatterPlots);
        return false;
    }
    if (IsPolynomialModel(r.RegressionType)) {
        // Degree() is asked after RegressionType has been stored above. A quadratic, of degree 2,
        // needs 4 records, one more than its three coefficients.
        const int32_t needed = r.Degree() + 2;
        // The shorter list decides. If both are too short, the focus goes to the x-values.
        if (std::min(r.XList->Count(), r.YList->Count()) < needed) {
            Refuse(
                r.XList->Count() < needed ? XValuesListBox : YValuesListBox,
                QStringLiteral("You cannot do %1 regression on a list with fewer than %2 records")
                    .arg(QString::fromLatin1(ModelValidationName(r.RegressionType)))
                    .arg(needed),
                kHelpContext);
            return false;
        }
    }
    r.StorePredicted = StorePredValues->isChecked();
    r.StoreResiduals = StoreResids->isChecked();
    // The reference members let one loop serve both results: writing through t changes the fields
    // of r directly, even though t itself is const.
    const struct {
        bool& store;
        QComboBox* combo;
        QCheckBox* plot;
        const char* description;
        IDataList*& list;
        int32_t& index;
    } targets[] = {
        {r.StorePredicted, PredValuesCombo, PlotPredValues, "predicted values", r.PredictedList,
         r.PredictedIndex},
        {r.StoreResiduals, ResidsCombo, PlotResids, "residuals", r.ResidualList, r.ResidualIndex},
    };
    for (const auto& t : targets) {
        // Cleared first, so that no target from an earlier OK survives when the box is now
        // unchecked or the name is refused.
        t.list = nullptr;
        t.index = -1;
        if (!t.store) continue;
        TTarget target;
        const TTargetResult result = ResolveTarget(t.combo, t.description, target);
        if (result != TTargetResult::Found) {
            // This clears the request in TRegress, not the Store box, which stays checked;
            // unchecking Plot is what makes PlotPredictedValues() or PlotResiduals() answer false.
            // A blank name just drops the request and the loop goes on.
            t.store = false;
            t.plot->setChecked(false);
            if (result == TTargetResult::Refused) return false;
            continue;
        }
        t.list = target.List;
        t.index = target.Index;
    }
    // Compared as resolved lists, not as text. If the same new name is typed in both drop-downs,
    // the first pass creates the list, AddTargetItem offers it in the other, and the second pass
    // finds it there, so the two pointers are equal.
    if (r.StorePredicted && r.StoreResiduals && r.PredictedList == r.ResidualList) {
        Refuse(ResidsCombo,
               QStringLiteral("You cannot store residuals and predicted values in the same list"),
               kHelpContext);
        return false;
    }
    return true;
}
