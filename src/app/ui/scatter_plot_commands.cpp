// TScatterPlotCommands: running the two dialogs and the regression command.
#include "scatter_plot_commands.h"

#include <QAction>
#include <QTimer>
#include <cctype>

#include "cant_regress.h"
#include "command_host.h"
#include "data_list.h"
#include "errors.h"
#include "graphed_equation.h"
#include "main_menu.h"
#include "messages.h"
#include "regress.h"
#include "regress_dlg.h"
#include "regress_output_dlg.h"
#include "regression_report.h"
#include "scatter_plot_dlg.h"
#include "scatter_plots_layer.h"
#include "work.h"

namespace {

// Lengths are compared first, so "x" and "x1" differ at once, while "Time" and "TIME" match. The
// casts matter: tolower is undefined for a negative char, which a letter outside ASCII can be.
bool SameNameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Walks the collection afresh on each call. The answer holds only until a list is added or
// deleted, so it should not be stored.
bool IsLiveDataList(const IDataList* list) {
    for (int32_t i = 0; i < DataListCount(); ++i) {
        if (DataListAt(i) == list) return true;
    }
    return false;
}

}  // namespace

TScatterPlotCommands::TScatterPlotCommands(ICommandHost& host, const TMainMenu& menu,
                                           QObject* parent)
    : QObject(parent), host_(host), menu_(menu) {
    connect(menu.Scatterplots1, &QAction::triggered, this,
            &TScatterPlotCommands::ScatterplotsMenuItemClick);
    connect(menu.Regression1, &QAction::triggered, this,
            &TScatterPlotCommands::RegressionMenuItemClick);
    // Wherever a list is deleted, the plots that use it go with it.
    listsHandler_ =
        AddDataListDeletedHandler([this](const std::string& name) { RemoveScatterPlotsOf(name); });
}

TScatterPlotCommands::~TScatterPlotCommands() {
    // The handler captures this object; left registered, it would be called on a destroyed object
    // at the next list deletion.
    RemoveDataListDeletedHandler(listsHandler_);
}

// Any of the dialogs may be null. The closing UpdateMenus then enables only the items whose
// dialogs are present, Regression needing both of its two.
void TScatterPlotCommands::SetDialogs(TScatterPlotDlg* scatterPlots, TRegressDlg* regress,
                                      TRegressOutputDlg* output) {
    scatterPlotDlg_ = scatterPlots;
    regressDlg_ = regress;
    outputDlg_ = output;
    const auto help = [](int context) { ShowHelp(context); };
    if (scatterPlots) scatterPlots->HelpHook = help;
    if (output) output->HelpHook = help;
    if (regress) {
        regress->HelpHook = help;
        // The message gets the regression dialog as its parent, since that dialog is open and
        // modal when it reports an error.
        regress->ShowErrorHook = [this](const QString& message, int context) {
            ::ShowError(message, context, regressDlg_);
        };
    }
    UpdateMenus();
}

// Builds the layer anew from the work's current plots. The layer pointer from an earlier call is
// dead after the next one, and drawn_ holds plain pointers to plots the work owns, so once plots
// are removed the layers must be fetched again before drawing.
std::vector<IScatterPlotLayer*> TScatterPlotCommands::Layers() {
    drawn_.clear();
    for (const TNamedScatterPlot& p : host_.Work().ScatterPlots) drawn_.push_back(p.Plot.get());
    layer_ = std::make_unique<TScatterPlotsLayer>(drawn_);
    layer_->OnMemoryFailed = [this] { ReportMemoryFailure(); };
    return {layer_.get()};
}

void TScatterPlotCommands::ReportMemoryFailure() {
    // Never a message box while the picture is being painted: it comes once painting is over.
    if (reportPending_) return;
    // Several failures before the timer fires give one message: three plots failing in one
    // painting set the flag once and are reported together.
    reportPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the message is shown, so that a failure arising while it is open can
        // schedule a report of its own.
        reportPending_ = false;
        host_.ShowError(QString::fromLatin1(kPrintMemoryErrorText));
    });
}

void TScatterPlotCommands::RemoveScatterPlotsOf(const std::string& listName) {
    TWork& work = host_.Work();
    const auto gone = [&](const IDataList* list) {
        // The row numbers belong to the work and are not looked up in the collection. Without this
        // test first, a plot against row numbers could be taken for one whose list is gone.
        if (list == &work.RowNumbers) return false;
        // A list not in the collection may be freed already: only its address is compared.
        if (!IsLiveDataList(list)) return true;
        return SameNameNoCase(list->Name(), listName);
    };
    const size_t before = work.ScatterPlots.size();
    // One lost list is enough to drop a plot. When "Time" is deleted, a plot of Time against Speed
    // goes, but one of the row numbers against Speed stays.
    std::erase_if(work.ScatterPlots, [&](const TNamedScatterPlot& p) {
        return gone(p.Plot->XList) || gone(p.Plot->YList);
    });
    if (work.ScatterPlots.size() != before) PlotsChanged();
}

// The menus are included because Fit to Scatterplots depends on whether there are any plots.
void TScatterPlotCommands::PlotsChanged() {
    host_.Work().Changed(wcPicture | wcMenus);
}

void TScatterPlotCommands::UpdateMenus() {
    const bool lists = DataListCount() > 0;
    menu_.Scatterplots1->setEnabled(scatterPlotDlg_ && lists);
    menu_.Regression1->setEnabled(regressDlg_ && outputDlg_ && lists);
    const TWork& work = host_.Work();
    const bool fit = !work.ScatterPlots.empty() && work.ShownType() != kPolarGraph;
    menu_.FittoScatterplots1->setEnabled(fit);
    menu_.FittoScatterplots2->setEnabled(fit);
}

void TScatterPlotCommands::ScatterplotsMenuItemClick() {
    if (!scatterPlotDlg_) return;
    TWork& work = host_.Work();
    // A false answer from the dialog means there is nothing to redraw.
    if (!scatterPlotDlg_->Edit(work.ScatterPlots, &work.RowNumbers)) return;
    PlotsChanged();
}

void TScatterPlotCommands::RegressionMenuItemClick() {
    if (!regressDlg_ || !outputDlg_) return;
    TWork& work = host_.Work();
    TRegress regress(-1, TRegressionType::Linear, -1);
    // The dialog works on a local engine, so its pointer is taken back right after exec, before
    // any return can leave it pointing at a dead object.
    regressDlg_->SetEngine(&regress);
    regressDlg_->SetRowNumbers(&work.RowNumbers);
    const bool ok = regressDlg_->exec() == QDialog::Accepted;
    regressDlg_->SetEngine(nullptr);
    // Lists made as targets stay even when the dialog or the fit is refused.
    host_.UpdateMenus();
    if (!ok) return;
    // The fit comes first and the conversion of its coefficients second, as the report and the
    // equation below use the converted values. Either exception leaves before a report, plot or
    // equation is made.
    try {
        regress.Calculate();
        ConvertFittedCoefficients(regress);
    } catch (const EArithmeticFault&) {
        host_.ShowError(QStringLiteral("The model could not be fit as specified"),
                        kRegressionHelpContext);
        return;
    } catch (const ECantRegress& e) {
        host_.ShowError(QString::fromStdString(e.what()), e.HelpContext());
        return;
    }
    // Redrawing stays suspended while the report is open and until the plots and the equation are
    // both in place. An early return added below must call ResumeRedraw first.
    host_.SuspendRedraw();
    outputDlg_->SetReport(RegressionCaption(regress.RegressionType),
                          RegressionReportLines(regress, TWork::Language().Decimals));
    outputDlg_->exec();
    const std::string equation = GraphedEquationText(regress.RegressionType, regress.Coefficients);

    const std::string lists = regress.XList->Name() + "/" + regress.YList->Name();
    // One row for each extra plot the user can ask for. A row is wanted only if its list was also
    // made, so the loop never builds a plot on a null list.
    const struct {
        bool wanted;
        const char* name;
        IDataList* list;
        int32_t index;
        uint8_t shape;
        TColor line;
    } results[] = {
        {regressDlg_->PlotPredictedValues() && regress.PredictedList,
         "Predicted Values:", regress.PredictedList, regress.PredictedIndex, ssDiamond, kColorBlue},
        {regressDlg_->PlotResiduals() && regress.ResidualList, "Residuals:", regress.ResidualList,
         regress.ResidualIndex, ssTriangle, kColorGreen},
    };
    for (const auto& r : results) {
        if (!r.wanted) continue;
        auto plot = std::make_unique<TScatterPlot>();
        // The plots share the engine's lists and do not own them. RemoveScatterPlotsOf drops such
        // a plot when either list is deleted.
        plot->XList = regress.XList;
        plot->XIndex = static_cast<int16_t>(regress.XIndex);
        plot->YList = r.list;
        plot->YIndex = static_cast<int16_t>(r.index);
        plot->Shape = r.shape;
        plot->LineColor = r.line;
        plot->FillColor = kColorGray;
        // For lists Time and Speed the residuals plot is named "Residuals:Time/Speed".
        work.ScatterPlots.push_back({r.name + lists, std::move(plot)});
    }
    PlotsChanged();
    host_.GraphEquation(equation);
    host_.ResumeRedraw();
}
