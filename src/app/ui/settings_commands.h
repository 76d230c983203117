// The commands that open the window settings, T-values and preferences dialogs: fill them from
// the graph view, show them, and apply what the user confirmed.
#pragma once

#include <QObject>
#include <functional>

class TGraphEntry;
class TGraphParametersDlg;
class TGraphToolbar;
class TGraphView;
class TGraphWindowDlg;
class TPreferencesDlg;

class TSettingsCommands : public QObject {
    Q_OBJECT

  public:
    TSettingsCommands(TGraphView* view, TGraphEntry* entry, TGraphToolbar* toolbar,
                      std::function<void()> updateMenus, QObject* parent = nullptr);

    // The dialogs, created after the main window; any may be null (its command then does nothing).
    void SetDialogs(TGraphWindowDlg* window, TGraphParametersDlg* parameters,
                    TPreferencesDlg* preferences);

    // fitToScatterplots: whether the window's "Fit to Scatterplots" item is enabled.
    void WindowSettings1Click(bool fitToScatterplots);
    void TValues1Click();
    void Preferences1Click();

  private:
    TGraphView* view_;
    TGraphEntry* entry_;
    TGraphToolbar* toolbar_;
    std::function<void()> updateMenus_;
    TGraphWindowDlg* windowDlg_ = nullptr;
    TGraphParametersDlg* parametersDlg_ = nullptr;
    TPreferencesDlg* preferencesDlg_ = nullptr;
};
