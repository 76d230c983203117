// TGraphWindowDlg ("Graph Window Settings"): window bounds, axes, grid, spacings and colours.
// The owner fills it from its settings, shows it and takes the values back only on OK.
#pragma once

#include <functional>

#include "help_context.h"
#include "real.h"
#include "settings_dialog.h"
#include "window_dialog_rules.h"
#include "window_settings.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QRadioButton;
class QSpinBox;
class TColorButton;

class TGraphWindowDlg : public TSettingsDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcWindowSettings;
    static constexpr int kAutoSettingsHelpContext = hcAutoWindow;

    explicit TGraphWindowDlg(QWidget* parent = nullptr);

    // The owner's automatic window settings (tags 0 default, 1 trigonometric, 2 proportional,
    // 5 fit to scatter plots), run on the dialog's own copies of the four bounds.
    std::function<void(Real& xMin, Real& yMin, Real& xMax, Real& yMax, int tag)> ComputeAutoWindow;
    // "&Fit to Scatterplots" in the popup is enabled exactly when the owner's item is.
    void SetFitToScatterplotsEnabled(bool enabled);

    // Bounds, spacings, angle unit of the grid, colours, axes and grid options.
    void Fill(const TWindowSettings& settings);
    // Takes the same fields back into settings; the rest of settings is left alone. A spacing
    // accepted as zero or below (axes and grid hidden) keeps the value settings already holds.
    void Read(TWindowSettings& settings);
    // Fill, show modally, and Read on OK; true when the user confirmed.
    bool Edit(TWindowSettings& settings);

    // Handlers.
    void ShowAxesClick();
    void ShowGridClick();
    void GridDegreesClick();
    void GridRadiansClick();
    void ColorButtonClick(TColorButton* button);
    void AutoSettingsButtonClick();
    void AutoWindowSettingsClick(int tag);

  protected:
    bool FormCloseQuery() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AngleUnitClicked();
    TNumberEdit* FieldOf(TWindowField field) const;

    TNumberEdit* XMinEdit;
    TNumberEdit* XMaxEdit;
    TNumberEdit* YMinEdit;
    TNumberEdit* YMaxEdit;
    QPushButton* AutoSettingsButton;
    QMenu* AutoSettingsPopup;
    QAction* FitToScatterplots1;
    QCheckBox* ShowAxes;
    QCheckBox* LabelTickMarks;
    QSpinBox* AxesLabelIncEdit;
    QLabel* TicksLabel;
    QCheckBox* ShowGrid;
    QRadioButton* FullGrid;
    QRadioButton* Dots;
    TNumberEdit* XSclEdit;
    TNumberEdit* YSclEdit;
    TNumberEdit* RadSclEdit;
    TNumberEdit* AngSclEdit;
    QRadioButton* GridDegrees;
    QRadioButton* GridRadians;
    TColorButton* AxesColorButton;
    TColorButton* GridColorButton;
    TColorButton* BackgroundColorButton;

    // Whether the angle unit was degrees when the dialog was last filled or shown.
    bool angleInDegrees_ = true;
};
