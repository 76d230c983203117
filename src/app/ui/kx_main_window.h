// TKxMainWindow: the main window and the wiring board: it builds the layout and menus, owns the
// work (TWork), creates the entry, the view and one command object per menu area, and wires them.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "command_host.h"
#include "desktop_preferences.h"
#include "graph_entry.h"
#include "graph_view.h"
#include "main_menu.h"
#include "recent_files.h"
#include "work.h"

class QScrollBar;
class QStackedWidget;
class TExpressionEntryPanel;
class TExpressionEvaluator;
class TFileCommands;
class TFocusPaintBox;
class TGraphListBox;
class TGraphListSplitter;
class TGraphToolbar;
class THelpWindow;
class TAboutBox;
class TAnalysisCommands;
class TDataCommands;
class TDrawingCommands;
class TPictureCommands;
class TScatterPlotCommands;
class TGraphParametersDlg;
class TGraphWindowDlg;
class TPreferencesDlg;
class TSettingsCommands;
class TRegressDlg;
class TRegressOutputDlg;
class TScatterPlotDlg;
class TStatusArea;

class TKxMainWindow : public QMainWindow,
                      public ICommandHost,
                      public IGraphEntryHost,
                      public IGraphViewHost {
    Q_OBJECT

  public:
    // args: the command-line arguments after the program name.
    explicit TKxMainWindow(const QStringList& args, QWidget* parent = nullptr);
    ~TKxMainWindow() override;

    // The other windows, created after this one.
    void SetExpressionEvaluator(TExpressionEvaluator* evaluator);
    void SetHelpWindow(THelpWindow* help);
    void SetAboutBox(TAboutBox* about);
    void SetSettingsDialogs(TGraphWindowDlg* window, TGraphParametersDlg* parameters,
                            TPreferencesDlg* preferences);
    void SetScatterPlotDialogs(TScatterPlotDlg* scatterPlots, TRegressDlg* regress,
                               TRegressOutputDlg* output);

    // ICommandHost (the services every command object uses).
    TWork& Work() override { return *work_; }
    QWidget* DialogParent() override { return this; }
    void RedrawGraph() override { view_->RedrawGraph(); }
    void SuspendRedraw() override { view_->SuspendRedraw(); }
    void ResumeRedraw() override { view_->ResumeRedraw(); }
    void UpdateMenus() override;
    void ResetScrollOrigin() override { view_->ResetScrollOrigin(); }
    TGraphMapping Mapping() const override { return view_->Mapping(); }
    void AddPictureLayer(IPictureLayer* layer) override { view_->AddPictureLayer(layer); }
    TPictureParts PictureParts() override;
    void GraphEquation(const std::string& text) override { entry_->GraphEquation(text); }
    void RemoveScatterPlotsOf(const std::string& listName) override;
    void SetDocumentName(const QString& fileName) override;
    TUserPreferences UserPreferences() const override { return desktop_.Values(); }
    void SetUserPreferences(const TUserPreferences& preferences) override;
    int SelectedGraphLine() const override { return entry_->LoadedIndex(); }

    // Services for other windows.
    ExprSettings GetExpressionSettings() const;
    void GraphFromEvaluator(const std::string& text, ExprPtr parsed);
    void FocusEntryField() { entry_->FocusEntryField(); }
    // Default settings and the Cartesian list shown (start-up and New).
    void ResetSettings();
    void SetCurrentFile(const QString& fileName);
    QString CurrentFile() const;
    // Reads a status file into the window (all or nothing); false, with the message shown,
    // when it cannot be read.
    bool OpenStatusFile(const QString& fileName);
    // True when the work may be replaced or closed (asks first when it changed).
    bool CanDiscard();

    TGraphEntry* Entry() const { return entry_; }
    TGraphView* View() const { return view_; }
    TSettingsCommands* SettingsCommands() const { return settingsCommands_; }
    TScatterPlotCommands* ScatterPlotCommands() const { return scatterPlotCommands_; }
    TAnalysisCommands* AnalysisCommands() const { return analysisCommands_; }
    TFileCommands* FileCommands() const { return fileCommands_; }
    TDrawingCommands* DrawingCommands() const { return drawingCommands_; }
    TPictureCommands* PictureCommands() const { return pictureCommands_; }
    TGraphToolbar* Toolbar() const { return toolbar_; }
    const TMainMenu& Menu() const { return menu_; }
    TRecentFileList& RecentFiles();
    // The file named on the command line that start-up meant to open ("" when none).
    QString CommandLineFile() const { return commandLineFile_; }

    // Handlers of the menu items the window keeps (graph type, help, exit).
    void GraphTypeMenuItemClick(TGraphType type) { entry_->SetGraphType(type); }
    void HelpContextMenuItemClick(int context);
    void TopicSearch1Click();
    void About1Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Menu items' hints go to the status line.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildLayout();
    // One command object per menu area; each connects its own items.
    void CreateCommands();
    void ConnectMenu();
    void ReadCommandLine(const QStringList& args);
    int FocusedHelpContext() const;
    // The one place where changes of the work reach the views.
    void WorkChanged(uint32_t changes);

    // IGraphEntryHost / IGraphViewHost.
    void ShowStatus(const QString& text) override;
    bool WindowShown() const override { return isVisible(); }
    void GraphTypeShown(TGraphType type) override;
    void ShowCoordinates(const QString& text) override;
    QString ShownCoordinates() const override;
    void ShowGraphPopup(const QPoint& globalPos) override;
    std::vector<IScatterPlotLayer*> ScatterPlotLayers() override;
    void BoundsStepped(TWindowSettings& settings, int width, int height) override;
    void PictureDrawn(const TWindowSettings& settings, int width, int height) override;
    // The desktop conveniences: wheel zoom, dropped status files, the list's splitter.
    void CreateDesktopParts();

    TMainMenu menu_;
    TGraphToolbar* toolbar_ = nullptr;
    TFocusPaintBox* paintBox_ = nullptr;
    QScrollBar* horzBar_ = nullptr;
    QScrollBar* vertBar_ = nullptr;
    QStackedWidget* bottomNotebook_ = nullptr;
    TGraphListBox* listBox_ = nullptr;
    TExpressionEntryPanel* entryPanel_ = nullptr;
    TStatusArea* statusArea_ = nullptr;
    TWork* work_ = nullptr;  // a child made after the widgets, so it outlives them
    TGraphEntry* entry_ = nullptr;
    TGraphView* view_ = nullptr;
    // The command objects, one per menu area (see command_host.h for how one plugs in).
    TFileCommands* fileCommands_ = nullptr;
    TSettingsCommands* settingsCommands_ = nullptr;
    TDataCommands* dataCommands_ = nullptr;
    TScatterPlotCommands* scatterPlotCommands_ = nullptr;
    TDrawingCommands* drawingCommands_ = nullptr;
    TPictureCommands* pictureCommands_ = nullptr;
    TAnalysisCommands* analysisCommands_ = nullptr;

    TExpressionEvaluator* evaluator_ = nullptr;
    THelpWindow* help_ = nullptr;
    TAboutBox* about_ = nullptr;

    TDesktopPreferences desktop_;             // the user's own preferences
    TGraphListSplitter* splitter_ = nullptr;  // between the view and the list
    QString commandLineFile_;
    bool shownOnce_ = false;
};
