#include "settings_commands.h"

#include "expr_settings.h"
#include "graph_entry.h"
#include "graph_parameters_dlg.h"
#include "graph_toolbar.h"
#include "graph_view.h"
#include "graph_window_dlg.h"
#include "messages.h"
#include "preferences_dlg.h"

namespace {

void UseProgramMessages(TSettingsDialog* dialog) {
    dialog->HelpHook = [](int context) { ShowHelp(context); };
    dialog->ConfirmBox = [dialog](const QString& message, int helpContext) {
        return AskConfirm(message, false, helpContext, dialog) == QMessageBox::Yes;
    };
}

}  // namespace

TSettingsCommands::TSettingsCommands(TGraphView* view, TGraphEntry* entry, TGraphToolbar* toolbar,
                                     std::function<void()> updateMenus, QObject* parent)
    : QObject(parent),
      view_(view),
      entry_(entry),
      toolbar_(toolbar),
      updateMenus_(std::move(updateMenus)) {}

void TSettingsCommands::SetDialogs(TGraphWindowDlg* window, TGraphParametersDlg* parameters,
                                   TPreferencesDlg* preferences) {
    windowDlg_ = window;
    parametersDlg_ = parameters;
    preferencesDlg_ = preferences;
    if (window) {
        UseProgramMessages(window);
        // Only the dialog's bounds change: the view's spacings must not move before OK.
        window->ComputeAutoWindow = [this](Real& xMin, Real& yMin, Real& xMax, Real& yMax,
                                           int tag) {
            TViewBounds b{xMin, yMin, xMax, yMax};
            view_->ComputeAutoBounds(b, tag);
            xMin = b.XMin;
            yMin = b.YMin;
            xMax = b.XMax;
            yMax = b.YMax;
        };
    }
    if (parameters) UseProgramMessages(parameters);
    if (preferences) {
        UseProgramMessages(preferences);
        preferences->ReparseGraphs = [this] { entry_->ReparseGraphs(); };
    }
}

void TSettingsCommands::WindowSettings1Click(bool fitToScatterplots) {
    if (!windowDlg_) return;
    windowDlg_->SetFitToScatterplotsEnabled(fitToScatterplots);
    if (windowDlg_->Edit(view_->Settings())) view_->RedrawGraph();
    view_->ResetScrollOrigin();
    updateMenus_();
}

void TSettingsCommands::TValues1Click() {
    if (parametersDlg_ && parametersDlg_->Edit(view_->Settings())) view_->RedrawGraph();
}

void TSettingsCommands::Preferences1Click() {
    if (!preferencesDlg_) return;
    TWindowSettings& settings = view_->Settings();
    TPreferences preferences;
    preferences.DotGraphs = settings.DotGraphs;
    preferences.ShowToolbar = !toolbar_->isHidden();
    preferences.Degrees = Degrees;
    preferences.Decimals = Decimals;
    if (!preferencesDlg_->Edit(preferences, settings)) return;
    toolbar_->setVisible(preferences.ShowToolbar);
    view_->RedrawGraph();
    updateMenus_();
}
