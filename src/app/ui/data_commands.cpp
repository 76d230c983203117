#include "data_commands.h"

#include <QAction>
#include <QWidget>

#include "command_host.h"
#include "data_entry_dlg.h"
#include "data_list.h"
#include "data_list_export_dlg.h"
#include "data_list_import_dlg.h"
#include "main_menu.h"
#include "messages.h"
#include "work.h"

namespace {

// The program's own message boxes and help for a data dialog.
void UseProgramMessages(TDataDialog* dialog) {
    dialog->HelpHook = [](int context) { ShowHelp(context); };
    dialog->ConfirmBox = [dialog](const QString& message, int helpContext) {
        return AskConfirm(message, false, helpContext, dialog) == QMessageBox::Yes;
    };
    dialog->ErrorHelpBox = [dialog](const QString& message, int helpContext) {
        ShowError(message, helpContext, dialog);
    };
    dialog->InfoBox = [dialog](const QString& caption, const QString& message) {
        ShowInformation(caption, message, dialog);
    };
}

}  // namespace

TDataCommands::TDataCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent)
    : QObject(parent),
      host_(host),
      menu_(menu),
      entryDlg_(new TDataEntryDlg(host.DialogParent())),
      importDlg_(new TDataListImportDlg(host.DialogParent())),
      exportDlg_(new TDataListExportDlg(host.DialogParent())) {
    for (TDataDialog* d :
         {static_cast<TDataDialog*>(entryDlg_), static_cast<TDataDialog*>(importDlg_),
          static_cast<TDataDialog*>(exportDlg_)})
        UseProgramMessages(d);
    menu.Edit2->setStatusTip(QStringLiteral("Create, delete, and/or change data lists"));
    menu.Import1->setStatusTip(
        QStringLiteral("Add numbers from a text file or a status file "
                       "to data lists"));
    menu.Export1->setStatusTip(QStringLiteral("Write data lists to a text file"));
    connect(menu.Edit2, &QAction::triggered, this, &TDataCommands::DataEditItemClick);
    connect(menu.Import1, &QAction::triggered, this, &TDataCommands::Import1Click);
    connect(menu.Export1, &QAction::triggered, this, &TDataCommands::ExportMenuItemClick);
    deletedHandler_ =
        AddDataListDeletedHandler([this](const std::string& name) { DataListDeleted(name); });
    UpdateMenus();
}

TDataCommands::~TDataCommands() {
    RemoveDataListDeletedHandler(deletedHandler_);
}

void TDataCommands::UpdateMenus() {
    menu_.Export1->setEnabled(DataListCount() > 0);
}

void TDataCommands::DataListDeleted(const std::string&) {
    // The graphs stop using the list: parsed again, they report its name as unknown. (The
    // scatter plots hear the same notice themselves.)
    host_.Work().ReparseAllGraphs();
}

void TDataCommands::DataEditItemClick() {
    entryDlg_->exec();
    // Graphs may use the lists; the lists decide which menu items make sense.
    host_.Work().Changed(wcPicture | wcMenus);
}

void TDataCommands::Import1Click() {
    if (!importDlg_->Import1Click()) return;
    host_.Work().Changed(wcPicture | wcMenus);
    // The editor opened after a failed import stays in front.
    if (importDlg_->NotepadStarted) host_.DialogParent()->lower();
}

void TDataCommands::ExportMenuItemClick() {
    exportDlg_->ExportMenuItemClick();
}
