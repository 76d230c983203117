// TKxMainWindow: the program's main window. It builds the layout, menus and toolbar, wires the
// graph list and entry (TGraphEntry) and the graph view (TGraphView), keeps the recent-file
// list, and offers the services other windows use (GraphEquation, RedrawGraph, ...).
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "graph_entry.h"
#include "graph_view.h"
#include "main_menu.h"
#include "recent_files.h"

class QScrollBar;
class QStackedWidget;
class TExpressionEntryPanel;
class TExpressionEvaluator;
class TFileCommands;
class TFocusPaintBox;
class TGraphListBox;
class TGraphToolbar;
class THelpWindow;
class TAboutBox;
class TGraphParametersDlg;
class TGraphWindowDlg;
class TPreferencesDlg;
class TSettingsCommands;
class TRowNumbersDataList;
class TStatusArea;

class TKxMainWindow : public QMainWindow, public IGraphEntryHost, public IGraphViewHost {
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

    // Services for other windows.
    ExprSettings GetExpressionSettings() const override;
    void GraphEquation(const std::string& text) { entry_->GraphEquation(text); }
    void GraphFromEvaluator(const std::string& text, ExprPtr parsed);
    void FocusEntryField() { entry_->FocusEntryField(); }
    void RedrawGraph() override { view_->RedrawGraph(); }
    void SuspendRedraw() override { view_->SuspendRedraw(); }
    void ResumeRedraw() override { view_->ResumeRedraw(); }
    void UpdateMenus() override;
    void ResetSettings();
    void SetCurrentFile(const QString& fileName);
    QString CurrentFile() const { return currentFile_; }
    // Reads a status file into the window (all or nothing); false, with the message shown,
    // when it cannot be read.
    bool OpenStatusFile(const QString& fileName);
    // True when the work may be replaced or closed (asks first when it changed).
    bool CanDiscard();

    TGraphEntry* Entry() const { return entry_; }
    TGraphView* View() const { return view_; }
    TSettingsCommands* SettingsCommands() const { return settingsCommands_; }
    TFileCommands* FileCommands() const { return fileCommands_; }
    TGraphToolbar* Toolbar() const { return toolbar_; }
    const TMainMenu& Menu() const { return menu_; }
    TRecentFileList& RecentFiles() { return recentFiles_; }
    // The file named on the command line that start-up meant to open ("" when none).
    QString CommandLineFile() const { return commandLineFile_; }

    // Handlers.
    void GraphTypeMenuItemClick(int tag) { entry_->SetGraphType(static_cast<TGraphType>(tag)); }
    void ToolbarMenuItemClick();
    void RebuildFileHistoryMenu();
    void FileHistoryClick(int number);
    void HelpContextMenuItemClick(int context);
    void TopicSearch1Click();
    void About1Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildLayout();
    void ConnectMenu();
    void ReadCommandLine(const QStringList& args);
    int FocusedHelpContext() const;

    // IGraphEntryHost / IGraphViewHost.
    TColor BackgroundColor() const override { return view_->Settings().BackgroundColor; }
    void ShowStatus(const QString& text) override;
    bool WindowShown() const override { return isVisible(); }
    void GraphTypeShown(TGraphType type) override;
    std::vector<TGraphInfo*> CurrentGraphs() override;
    TGraphType CurrentGraphType() const override { return entry_->GraphType(); }
    void ShowCoordinates(const QString& text) override;
    void ShowGraphPopup(const QPoint& globalPos) override;

    TMainMenu menu_;
    TGraphToolbar* toolbar_ = nullptr;
    TFocusPaintBox* paintBox_ = nullptr;
    QScrollBar* horzBar_ = nullptr;
    QScrollBar* vertBar_ = nullptr;
    QStackedWidget* bottomNotebook_ = nullptr;
    TGraphListBox* listBox_ = nullptr;
    TExpressionEntryPanel* entryPanel_ = nullptr;
    TStatusArea* statusArea_ = nullptr;
    TGraphListModel* model_ = nullptr;
    TGraphEntry* entry_ = nullptr;
    TGraphView* view_ = nullptr;
    TSettingsCommands* settingsCommands_ = nullptr;
    TFileCommands* fileCommands_ = nullptr;

    TExpressionEvaluator* evaluator_ = nullptr;
    THelpWindow* help_ = nullptr;
    TAboutBox* about_ = nullptr;

    TRecentFileList recentFiles_;
    std::unique_ptr<TRowNumbersDataList> rowNumbers_;
    QString currentFile_;
    QString commandLineFile_;
    bool shownOnce_ = false;
};
