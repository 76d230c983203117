// TSettingsCommands: the Options menu and the window settings: the window settings, T-values and
// preferences dialogs (filled from the work, applied on OK), grid, axes and the toolbar.
#pragma once

#include <QObject>

class ICommandHost;
class TGraphParametersDlg;
class TGraphWindowDlg;
class TPreferencesDlg;
struct TMainMenu;

class TSettingsCommands : public QObject {
    Q_OBJECT

  public:
    // Connects the Options menu, Graph > Window > Settings and the popup's Window Settings.
    TSettingsCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent);

    // The dialogs, created after the main window; any may be null (its command is then
    // disabled and does nothing).
    void SetDialogs(TGraphWindowDlg* window, TGraphParametersDlg* parameters,
                    TPreferencesDlg* preferences);

    // fitToScatterplots: whether the window's "Fit to Scatterplots" item is enabled.
    void WindowSettings1Click(bool fitToScatterplots);
    void TValues1Click();
    void Preferences1Click();
    void GridMenuItemClick();
    void AxesMenuItemClick();
    void ToolbarMenuItemClick();

    // Texts of the Options menu's show/hide items.
    void UpdateMenus();

  private:
    ICommandHost& host_;
    const TMainMenu& menu_;
    TGraphWindowDlg* windowDlg_ = nullptr;
    TGraphParametersDlg* parametersDlg_ = nullptr;
    TPreferencesDlg* preferencesDlg_ = nullptr;
};
