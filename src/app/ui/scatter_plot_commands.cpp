#include "scatter_plot_commands.h"

#include <QAction>

#include "command_host.h"
#include "data_list.h"
#include "main_menu.h"
#include "work.h"

TScatterPlotCommands::TScatterPlotCommands(ICommandHost& host, const TMainMenu& menu,
                                           QObject* parent)
    : QObject(parent), host_(host), menu_(menu) {}

void TScatterPlotCommands::RemoveScatterPlotsOf(const std::string& listName) {
    (void)listName;  // no scatter plots yet
}

void TScatterPlotCommands::UpdateMenus() {
    const bool lists = DataListCount() > 0;
    for (QAction* a : {menu_.Scatterplots1, menu_.Regression1})
        a->setEnabled(kScatterPlotsBuilt && lists);
    const int scatterPlots = 0;
    const bool fit = scatterPlots > 0 && host_.Work().ShownType() != kPolarGraph;
    menu_.FittoScatterplots1->setEnabled(fit);
    menu_.FittoScatterplots2->setEnabled(fit);
}
