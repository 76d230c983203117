// TScatterPlotDlg ("Scatterplots"): creates, edits and deletes scatter plots. It works on copies
// of the owner's plots, which the owner takes back only after OK.
#pragma once

#include <QString>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "help_context.h"
#include "scatter_plot.h"
#include "settings_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class TColorButton;

class TScatterPlotDlg : public TSettingsDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpContext = hcScatterPlots;

    explicit TScatterPlotDlg(QWidget* parent = nullptr);
    ~TScatterPlotDlg() override;

    // Empties the dialog's plots and takes a copy of each given one, with its name.
    void SetPlots(const TScatterPlotList& plots);
    // The owner's row-numbers list, offered first in both list boxes.
    void SetRowNumbers(IDataList* rowNumbers) { rowNumbers_ = rowNumbers; }
    // The dialog's plots as they stand (after OK: what the owner takes).
    const TScatterPlotList& Plots() const { return plots_; }
    TScatterPlotList TakePlots() { return std::move(plots_); }

    // SetPlots, show modally; on OK plots becomes the dialog's plots and the result is true.
    bool Edit(TScatterPlotList& plots, IDataList* rowNumbers);

    void AddPlotButtonClick();
    void DeletePlotButtonClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool FormCloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    // The plot of a row in ScatterPlotsListBox became selected: store, then load.
    void PlotSelected(int row);
    void Select(int row, bool storeFirst);
    // The shape radio buttons with the shape each stands for.
    using TShapeButtons = std::array<std::pair<QRadioButton*, TScatterShape>, kScatterShapeCount>;
    TShapeButtons ShapeButtons() const;
    void StoreControls();
    void LoadControls();
    void EnableControls();
    int RowOfList(const IDataList* list) const;

    TScatterPlotList plots_;
    int current_ = -1;
    bool selecting_ = false;  // a selection made here, not by the user
    IDataList* rowNumbers_ = nullptr;
    std::vector<std::pair<std::string, IDataList*>> lists_;  // as the two list boxes show them

    QListWidget* ScatterPlotsListBox;
    QPushButton* AddPlotButton;
    QPushButton* DeletePlotButton;
    QLabel* NameLabel;
    QLineEdit* NameEdit;
    QRadioButton* SquareRadioButton;
    QRadioButton* CircleRadioButton;
    QRadioButton* DiamondRadioButton;
    QRadioButton* TriangleRadioButton;
    QLabel* XValuesLabel;
    QListWidget* XValuesListBox;
    QLabel* YValuesLabel;
    QListWidget* YValuesListBox;
    QLabel* LineColorLabel;
    TColorButton* LineColorButton;
    QLabel* FillColorLabel;
    TColorButton* FillColorButton;
    QCheckBox* VisibleCheckBox;
    QCheckBox* ConnectPointsCheckBox;
};
