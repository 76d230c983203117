/*
 * Carries out the commands that change how the graph and the toolbar are shown. Each works on the
 * settings held by the work, directly or through a dialog, and then calls Changed with flags
 * naming what has to be refreshed. The commands that need a dialog start disabled, and SetDialogs
 * enables those whose dialog exists. UpdateMenus only words the show/hide items from the current
 * settings.
 */
#include "settings_commands.h"

#include <QAction>

#include "auto_window.h"
#include "command_host.h"
#include "expr_settings.h"
#include "graph_parameters_dlg.h"
#include "graph_window_dlg.h"
#include "main_menu.h"
#include "messages.h"
#include "preferences_dlg.h"
#include "work.h"

namespace {

// Gives a dialog the program's Help and its yes/no question. Only Yes counts as consent; any other
// way of closing the box answers false. The hook keeps a plain pointer to the dialog, which is
// sound because the hook is stored in that same dialog.
void UseProgramMessages(TSettingsDialog* dialog) {
    dialog->HelpHook = [](int context) { ShowHelp(context); };
    dialog->ConfirmBox = [dialog](const QString& message, int helpContext) {
        return AskConfirm(message, false, helpContext, dialog) == QMessageBox::Yes;
    };
}

}  // namespace

TSettingsCommands::TSettingsCommands(ICommandHost& host, const TMainMenu& m, QObject* parent)
    : QObject(parent), host_(host), menu_(m) {
    // Three menu items share one command. Whether Fit to Scatterplots is available is read at the
    // moment of the click, so it reflects the last update made by TScatterPlotCommands.
    for (QAction* a : {m.Settings1, m.WindowSettings1, m.WindowSettings2})
        connect(a, &QAction::triggered, this,
                [this] { WindowSettings1Click(menu_.FittoScatterplots1->isEnabled()); });
    connect(m.TValues1, &QAction::triggered, this, &TSettingsCommands::TValues1Click);
    connect(m.Preferences1, &QAction::triggered, this, &TSettingsCommands::Preferences1Click);
    connect(m.GridMenuItem, &QAction::triggered, this, &TSettingsCommands::GridMenuItemClick);
    connect(m.AxesMenuItem, &QAction::triggered, this, &TSettingsCommands::AxesMenuItemClick);
    connect(m.ToolbarMenuItem, &QAction::triggered, this, &TSettingsCommands::ToolbarMenuItemClick);
    // Enabled once the dialogs are attached.
    for (QAction* a :
         {m.Settings1, m.WindowSettings1, m.WindowSettings2, m.Preferences1, m.TValues1})
        a->setEnabled(false);
}

// Each pointer is stored even when null, which is what the commands test before they run. The
// enabling at the end follows the same pointers, so a later call with null disables the item
// again.
void TSettingsCommands::SetDialogs(TGraphWindowDlg* window, TGraphParametersDlg* parameters,
                                   TPreferencesDlg* preferences) {
    windowDlg_ = window;
    parametersDlg_ = parameters;
    preferencesDlg_ = preferences;
    if (window) {
        UseProgramMessages(window);
        // Only the dialog's bounds change: the work's spacings must not move before OK.
        window->ComputeAutoWindow = [this](Real& xMin, Real& yMin, Real& xMax, Real& yMax,
                                           int tag) {
            // The size is read on each call, since the surface may have been resized after the
            // dialogs were attached.
            const TGraphMapping map = host_.Mapping();
            // Starts from the bounds now in the dialog and is copied back whole. A side that the
            // calculation leaves alone returns as it was: if only the y bounds move, an x range of
            // -10 to 10 stays -10 to 10.
            TViewBounds b{xMin, yMin, xMax, yMax};
            TAutoWindowInput input;
            input.Width = map.W;
            input.Height = map.H;
            input.Degrees = TWork::Language().Degrees;
            input.Scatter = host_.Work().ScatterPoints();
            ComputeAutoBounds(b, host_.Work().Window, tag, input);
            xMin = b.XMin;
            yMin = b.YMin;
            xMax = b.XMax;
            yMax = b.YMax;
        };
    }
    if (parameters) UseProgramMessages(parameters);
    if (preferences) {
        UseProgramMessages(preferences);
        preferences->ReparseGraphs = [this] { host_.Work().ReparseShownGraphs(); };
    }
    for (QAction* a : {menu_.Settings1, menu_.WindowSettings1, menu_.WindowSettings2})
        a->setEnabled(window != nullptr);
    menu_.TValues1->setEnabled(parameters != nullptr);
    menu_.Preferences1->setEnabled(preferences != nullptr);
}

void TSettingsCommands::WindowSettings1Click(bool fitToScatterplots) {
    if (!windowDlg_) return;
    windowDlg_->SetFitToScatterplotsEnabled(fitToScatterplots);
    TWork& work = host_.Work();
    // Only an accepted edit redraws the picture; the scroll origin is reset and the menus are
    // refreshed whether or not it was accepted.
    if (windowDlg_->Edit(work.Window)) work.Changed(wcPicture);
    host_.ResetScrollOrigin();
    work.Changed(wcMenus);
}

void TSettingsCommands::TValues1Click() {
    // The null test comes first, so a missing dialog ends the command before Edit is called.
    if (parametersDlg_ && parametersDlg_->Edit(host_.Work().Window))
        host_.Work().Changed(wcPicture);
}

void TSettingsCommands::Preferences1Click() {
    if (!preferencesDlg_) return;
    TWork& work = host_.Work();
    TWindowSettings& settings = work.Window;
    // Gathers into one copy values kept in several places: the window settings, the work, the
    // program-wide angle unit and decimals, and the host's user preferences. The dialog edits this
    // copy, so for the values stored below a cancel changes nothing.
    TPreferences preferences;
    preferences.DotGraphs = settings.DotGraphs;
    preferences.ShowToolbar = work.ShowToolbar;
    preferences.Degrees = Degrees;
    preferences.Decimals = Decimals;
    const TUserPreferences mine = host_.UserPreferences();
    preferences.SmoothCurves = mine.SmoothCurves;
    preferences.AutoTickSpacing = mine.AutoTickSpacing;
    // Edit receives the window settings as well as the copy. Below, this method stores only the
    // toolbar choice and the two user preferences; dot graphs, degrees and decimals are not
    // written back here.
    if (!preferencesDlg_->Edit(preferences, settings)) return;
    host_.SetUserPreferences({preferences.SmoothCurves, preferences.AutoTickSpacing});
    work.ShowToolbar = preferences.ShowToolbar;
    // The picture is flagged along with the toolbar because hiding or showing the toolbar changes
    // the surface's size, and smooth curves change the drawing.
    work.Changed(wcToolbar | wcPicture | wcMenus);
}

void TSettingsCommands::GridMenuItemClick() {
    TWork& work = host_.Work();
    work.Window.ShowGrid = !work.Window.ShowGrid;
    // The menus are flagged too, as the item's wording depends on the setting just flipped; the
    // axes command does the same.
    work.Changed(wcPicture | wcMenus);
}

void TSettingsCommands::AxesMenuItemClick() {
    TWork& work = host_.Work();
    work.Window.ShowAxes = !work.Window.ShowAxes;
    work.Changed(wcPicture | wcMenus);
}

void TSettingsCommands::ToolbarMenuItemClick() {
    TWork& work = host_.Work();
    work.ShowToolbar = !work.ShowToolbar;
    // The surface changes size, so the picture is drawn again.
    work.Changed(wcToolbar | wcMenus | wcPicture);
}

// Each text names what a click will do, the opposite of the present state: with the grid shown the
// item reads "Hide Grid". The ampersand marks the shortcut letter, which for the toolbar changes
// between H and S.
void TSettingsCommands::UpdateMenus() {
    const TWork& work = host_.Work();
    menu_.ToolbarMenuItem->setText(work.ShowToolbar ? QStringLiteral("&Hide Toolbar")
                                                    : QStringLiteral("&Show Toolbar"));
    menu_.AxesMenuItem->setText(work.Window.ShowAxes ? QStringLiteral("Hide &Axes")
                                                     : QStringLiteral("Show &Axes"));
    menu_.GridMenuItem->setText(work.Window.ShowGrid ? QStringLiteral("Hide &Grid")
                                                     : QStringLiteral("Show &Grid"));
}
