// TCalcBoundsDlg: the small dialog of the Calculate commands: the two bounds of a search or an
// integral, or the one point of a value or a slope, typed as numbers or expressions; for an
// intersection also the other graph.
#pragma once

#include <QStringList>

#include "help_context.h"
#include "real.h"
#include "settings_dialog.h"

class QComboBox;
class QLabel;

class TCalcBoundsDlg : public TSettingsDialog {
    Q_OBJECT

  public:
    explicit TCalcBoundsDlg(QWidget* parent = nullptr);

    // Fills the dialog for one command. twoBounds: Left and Right, else At; variable names the
    // point's variable ("x" or "t"); others, when not empty, are the graphs to intersect with.
    void Prepare(const QString& title, bool twoBounds, const QString& variable, Real a, Real b,
                 const QStringList& others = {}, int other = 0);
    Real A() const { return a_; }
    Real B() const { return b_; }
    int Other() const;

  protected:
    bool FormCloseQuery() override;

  private:
    TNumberEdit* LeftEdit;
    TNumberEdit* RightEdit;
    QLabel* LeftLabel;
    QLabel* RightLabel;
    QLabel* OtherLabel;
    QComboBox* OtherGraphCombo;
    bool twoBounds_ = true;
    Real a_ = 0, b_ = 0;
};
