// TScatterPlotCommands: the Data menu's Scatterplots and Regression items, the scatter plots'
// layer of the picture, and keeping the plots in step when data lists are deleted. (Fit to
// Scatterplots is an automatic window: the view fits to the work's plots.)
#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

class ICommandHost;
class IScatterPlotLayer;
class TRegressDlg;
class TRegressOutputDlg;
class TScatterPlot;
class TScatterPlotDlg;
class TScatterPlotsLayer;
struct TMainMenu;

class TScatterPlotCommands : public QObject {
    Q_OBJECT

  public:
    TScatterPlotCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent);
    ~TScatterPlotCommands() override;

    // The dialogs, made once by the program's start and owned by their parent window. The
    // items stay disabled without them.
    void SetDialogs(TScatterPlotDlg* scatterPlots, TRegressDlg* regress, TRegressOutputDlg* output);

    // The scatter plots the picture draws, in order, as one layer. A plot that runs out of
    // memory is reported once the picture is done.
    std::vector<IScatterPlotLayer*> Layers();
    // Drops the scatter plots that use the data list named so, and those whose list is no
    // longer a data list (called before or after the list goes).
    void RemoveScatterPlotsOf(const std::string& listName);

    // Scatterplots and Regression need a data list; Fit to Scatterplots a scatter plot on a
    // picture that is not polar.
    void UpdateMenus();

    void ScatterplotsMenuItemClick();
    void RegressionMenuItemClick();

  private:
    void PlotsChanged();
    void ReportMemoryFailure();

    ICommandHost& host_;
    const TMainMenu& menu_;
    TScatterPlotDlg* scatterPlotDlg_ = nullptr;
    TRegressDlg* regressDlg_ = nullptr;
    TRegressOutputDlg* outputDlg_ = nullptr;
    std::vector<const TScatterPlot*> drawn_;
    std::unique_ptr<TScatterPlotsLayer> layer_;
    bool reportPending_ = false;
    int listsHandler_ = 0;
};
