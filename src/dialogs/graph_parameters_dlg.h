// TGraphParametersDlg ("T-Values"): the T ranges of parametric and polar graphs, checked on OK,
// with a confirmation when a range makes very many points.
#pragma once

#include "help_context.h"
#include "settings_dialog.h"
#include "t_values_rules.h"
#include "window_settings.h"

class TGraphParametersDlg : public TSettingsDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcTValues;

    explicit TGraphParametersDlg(QWidget* parent = nullptr);

    // TMin, TMax, TStep, ThetaMin, ThetaMax, ThetaStep.
    void Fill(const TWindowSettings& settings);
    void Read(TWindowSettings& settings);
    // Fill, show modally, and Read on OK; true when the user confirmed.
    bool Edit(TWindowSettings& settings);

  protected:
    bool FormCloseQuery() override;

  private:
    // Asks when the range makes more than 5000 points; No focuses the increment and refuses.
    bool ConfirmPointCount(const TTRange& range, const char* typeName, TNumberEdit* stepField);
    TNumberEdit* FieldOf(TTValuesField field) const;

    TNumberEdit* TMinEdit;
    TNumberEdit* TMaxEdit;
    TNumberEdit* TStepEdit;
    TNumberEdit* ThetaMinEdit;
    TNumberEdit* ThetaMaxEdit;
    TNumberEdit* ThetaStepEdit;
};
