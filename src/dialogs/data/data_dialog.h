// TDataDialog: what the three data-list dialogs add to the settings dialogs' frame: error boxes
// with their own help context, an information box, and the folder the data files' open and save
// dialogs start in, all replaceable by the owner or a test.
#pragma once

#include <QString>
#include <functional>

#include "settings_dialog.h"

class TDataDialog : public TSettingsDialog {
    Q_OBJECT

  public:
    // An error box ("Error", OK, Help for the context).
    using TErrorHelpBox = std::function<void(const QString& message, int helpContext)>;
    // A box with OK only: caption and text.
    using TInfoBox = std::function<void(const QString& caption, const QString& message)>;

    TDataDialog(int helpContext, QWidget* parent);

    TErrorHelpBox ErrorHelpBox;
    TInfoBox InfoBox;

    // The folder the open and save dialogs of data files start in: the one last used by either
    // of them in this run, else the user's documents folder.
    static QString StartFolder();
    static void RememberFolderOf(const QString& fileName);

  protected:
    void ShowErrorWithHelp(const QString& message, int helpContext);
    void ShowInfo(const QString& caption, const QString& message);
    // Keeps the dialog resizable (the settings dialogs have a fixed size).
    void AllowResizing();
};
