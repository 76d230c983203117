// TFileCommands: the File menu: New, Open, Save, Save As and the recent files, reading and
// writing status files, and the question before unsaved work is discarded.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "recent_files.h"
#include "status_model.h"
#include "unsaved_changes.h"

class ICommandHost;
struct TMainMenu;

class TFileCommands : public QObject {
    Q_OBJECT

  public:
    // Connects the File menu's items and loads the recent files from the per-user settings.
    TFileCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent);
    // Writes the recent files back.
    ~TFileCommands() override;

    // Asks for a file to open (save = false) or to save into; "" when the user cancels.
    // Replaceable for tests; by default the file dialogs.
    std::function<QString(bool save)> ChooseFile;

    void New1Click();
    void Open1Click();
    bool Save1Click();
    bool SaveAs1Click();
    void FileHistoryClick(int number);

    // All or nothing: the work is replaced only when the whole file was read; otherwise the
    // message is shown and false returned. On success the file is current and listed first
    // among the recent files.
    bool OpenStatusFile(const QString& fileName);
    // Writes the work; on failure shows the system's text and changes nothing else.
    bool SaveStatusFile(const QString& fileName);
    // True when the work may be replaced: unchanged, or the user saved it or chose not to.
    bool CanDiscard();

    // The current file ("" = Untitled): the title shows it and Save writes to it.
    QString CurrentFile() const { return currentFile_; }
    void SetCurrentFile(const QString& fileName);
    TRecentFileList& RecentFiles() { return recentFiles_; }

    // The work as it would be saved now, and applying a status read from a file.
    TStatus TakeStatus() const;
    void ApplyStatus(const TStatus& status);
    // Frees every graph and data list (the first step of New).
    void ClearAll();
    // The work as it is now counts as unchanged.
    void MarkUnchanged();
    // Enabled states of the File menu.
    void UpdateMenus() {}

  private:
    QString ShowFileDialog(bool save);
    void RebuildFileHistoryMenu();

    ICommandHost& host_;
    const TMainMenu& menu_;
    TUnsavedChanges changes_;
    TRecentFileList recentFiles_;
    QString currentFile_;
    QString lastFolder_;
};
