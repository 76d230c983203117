// Quorvane's entry point: creates the windows once, in a fixed order, runs the event loop
// until the main window closes and reports expression trees still alive at the end.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstring>
#include <memory>

#include "about_box.h"
#include "expr_language.h"
#include "expression_evaluator.h"
#include "graph_parameters_dlg.h"
#include "graph_window_dlg.h"
#include "help_window.h"
#include "kx_main_window.h"
#include "preferences_dlg.h"
#include "regress_dlg.h"
#include "regress_output_dlg.h"
#include "scatter_plot_dlg.h"
#include "window_geometry.h"

namespace {

const char kUsage[] =
    "usage: quorvane [Qt options] [FILE.qvs]...\n"
    "Starts the graphing calculator and opens the last FILE that exists.\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n";

// --help and --version are answered before Qt starts, so that they need no display.
bool AnswerInformationOption(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("quorvane " QV_VERSION);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (AnswerInformationOption(argc, argv)) return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Velnoria"));

    // Qt has taken its own options out of argv; the rest name status files.
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

    int result = 0;
    {
        auto window = std::make_unique<TKxMainWindow>(args);
        // The other windows belong to the main window and live as long as it does.
        auto* scatterPlotDlg = new TScatterPlotDlg(window.get());
        auto* regressDlg = new TRegressDlg(window.get());
        auto* regressOutputDlg = new TRegressOutputDlg(window.get());
        auto* evaluator = new TExpressionEvaluator(window.get());
        auto* windowDlg = new TGraphWindowDlg(window.get());
        auto* parametersDlg = new TGraphParametersDlg(window.get());
        auto* preferencesDlg = new TPreferencesDlg(window.get());
        auto* about = new TAboutBox(window.get());
        auto* help = new THelpWindow(window.get());
        window->SetExpressionEvaluator(evaluator);
        window->SetSettingsDialogs(windowDlg, parametersDlg, preferencesDlg);
        window->SetScatterPlotDialogs(scatterPlotDlg, regressDlg, regressOutputDlg);
        window->SetAboutBox(about);
        window->SetHelpWindow(help);
        // Places, sizes and maximised states as the user left them; the main window uses two
        // thirds of the screen the first time.
        new TWindowGeometry(window.get(), QStringLiteral("MainWindow"),
                            TWindowGeometry::TFirstRun::TwoThirdsCentred);
        new TWindowGeometry(evaluator, QStringLiteral("ExpressionEvaluator"));
        new TWindowGeometry(help, QStringLiteral("HelpWindow"));
        window->show();
        result = QApplication::exec();
    }

    const std::string report = ShutdownExpressionLanguage();
    if (!report.empty())
        QMessageBox::critical(nullptr, QStringLiteral("Error"), QString::fromStdString(report));
    return result;
}
