// TScatterPlotCommands: the Data menu's Scatterplots and Regression items and the automatic
// window that fits the scatter plots. Scatter plots are not built yet; the items stay disabled.
#pragma once

#include <QObject>
#include <string>
#include <vector>

class ICommandHost;
class IScatterPlotLayer;
struct TMainMenu;

class TScatterPlotCommands : public QObject {
    Q_OBJECT

  public:
    TScatterPlotCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent);

    // The scatter plots the picture draws, in order.
    std::vector<IScatterPlotLayer*> Layers() const { return {}; }
    // Drops the scatter plots that use the data list (before the list goes).
    void RemoveScatterPlotsOf(const std::string& listName);

    // Scatterplots and Regression need a data list; Fit to Scatterplots a scatter plot on a
    // picture that is not polar.
    void UpdateMenus();

  private:
    // The scatter-plot and regression dialogs are not part of the program yet.
    static constexpr bool kScatterPlotsBuilt = false;

    ICommandHost& host_;
    const TMainMenu& menu_;
};
