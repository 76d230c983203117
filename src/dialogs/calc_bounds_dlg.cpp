/*
 * Asks for one or two numbers and, when there are graphs to choose from, for one of them. The
 * constructor builds the fields once, and Prepare then adapts texts, values and visibility to one
 * command, so it has to run before each showing. FormCloseQuery checks the fields that are in use
 * and copies their numbers into the members that A and B return. The graph choice is read straight
 * from the combo box.
 */
#include "calc_bounds_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "number_edit.h"

TCalcBoundsDlg::TCalcBoundsDlg(QWidget* parent) : TSettingsDialog(hcCalculate, parent) {
    setObjectName(QStringLiteral("CalcBoundsDlg"));
    LeftEdit = NewNumberField("LeftEdit", QStringLiteral("Where the search begins"));
    RightEdit = NewNumberField("RightEdit", QStringLiteral("Where the search ends"));
    // Created without text because Prepare sets it for each command.
    LeftLabel = new QLabel(this);
    LeftLabel->setBuddy(LeftEdit);
    RightLabel = new QLabel(QStringLiteral("&Right bound:"), this);
    RightLabel->setBuddy(RightEdit);
    OtherGraphCombo = new QComboBox(this);
    OtherGraphCombo->setObjectName(QStringLiteral("OtherGraphCombo"));
    OtherLabel = new QLabel(QStringLiteral("&With graph:"), this);
    OtherLabel->setBuddy(OtherGraphCombo);
    auto* grid = new QGridLayout;
    grid->addWidget(LeftLabel, 0, 0);
    grid->addWidget(LeftEdit, 0, 1);
    grid->addWidget(RightLabel, 1, 0);
    grid->addWidget(RightEdit, 1, 1);
    grid->addWidget(OtherLabel, 2, 0);
    grid->addWidget(OtherGraphCombo, 2, 1);
    SetContents(grid);
}

void TCalcBoundsDlg::Prepare(const QString& title, bool twoBounds, const QString& variable, Real a,
                             Real b, const QStringList& others, int other) {
    setWindowTitle(title);
    twoBounds_ = twoBounds;
    // The ampersand makes the variable's letter the shortcut: "x" gives "&x:", so Alt+X goes to
    // the field through the label's buddy.
    LeftLabel->setText(twoBounds ? QStringLiteral("&Left bound:") : "&" + variable + ":");
    LeftEdit->SetHint(twoBounds ? QStringLiteral("Where the search begins")
                                : "The value of " + variable);
    LeftEdit->SetRealNumber(a);
    RightEdit->SetRealNumber(b);
    RightEdit->setVisible(twoBounds);
    RightLabel->setVisible(twoBounds);
    OtherGraphCombo->clear();
    OtherGraphCombo->addItems(others);
    // Without graphs the parameter other is ignored and the index is -1, which is then what Other
    // returns.
    OtherGraphCombo->setCurrentIndex(others.isEmpty() ? -1 : other);
    OtherGraphCombo->setVisible(!others.isEmpty());
    OtherLabel->setVisible(!others.isEmpty());
    // Has to follow the visibility changes, so that the dialog shrinks or grows to the rows now
    // shown.
    adjustSize();
    LeftEdit->setFocus();
    LeftEdit->selectAll();
}

int TCalcBoundsDlg::Other() const {
    return OtherGraphCombo->currentIndex();
}

// The results change only after the checks pass, so a refused close leaves the earlier A and B in
// place. A hidden right field is not checked, as the user could not correct it.
bool TCalcBoundsDlg::FormCloseQuery() {
    if (!CheckNumberField(LeftEdit)) return false;
    if (twoBounds_ && !CheckNumberField(RightEdit)) return false;
    a_ = LeftEdit->RealNumber();
    // For a single point both results are the same number.
    b_ = twoBounds_ ? RightEdit->RealNumber() : a_;
    return true;
}
