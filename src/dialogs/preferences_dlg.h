// TPreferencesDlg ("Preferences"): dot graphs, toolbar, number of decimals, the angle unit, and
// the user's own smooth curves and automatic tick spacing.
// On OK the polar range follows a change of unit and the graphs are parsed again by the owner.
#pragma once

#include <functional>

#include "help_context.h"
#include "preferences_rules.h"
#include "settings_dialog.h"
#include "window_settings.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class TPreferencesDlg : public TSettingsDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcPreferences;

    explicit TPreferencesDlg(QWidget* parent = nullptr);

    // The owner parses every graph of the current graph type again (after the new settings are
    // in place).
    std::function<void()> ReparseGraphs;

    void Fill(const TPreferences& preferences);
    TPreferences Values() const;
    // Fill, show modally; on OK take the values over (the polar range of settings converted if
    // the unit changed, Degrees and Decimals into the expression language, DotGraphs), parse the
    // graphs again and return true with preferences updated. The owner then shows or hides its
    // toolbar, redraws and updates its menus.
    bool Edit(TPreferences& preferences, TWindowSettings& settings);

    void FloatClick();

  private:
    QCheckBox* Dot;
    QCheckBox* ShowToolbar;
    QCheckBox* SmoothCurves;
    QCheckBox* AutoTickSpacing;
    QGroupBox* NumericOutput;
    QSpinBox* NumDecsEdit;
    QLabel* DecimalsLabel;
    QCheckBox* Float;
    QGroupBox* Angles;
    QRadioButton* AnglesRadians;
    QRadioButton* AnglesDegrees;
};
