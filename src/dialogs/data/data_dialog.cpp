/*
 * Supplies message boxes and a remembered start folder to the data dialogs. Each box function
 * first looks for a replacement callback and opens a real message box only when none is set. The
 * folder is shared by every dialog of this class in the running program.
 */
#include "data_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "help_context.h"

namespace {

// Returned by reference, so that RememberFolderOf can assign to it.
QString& LastFolder() {
    static QString folder;
    return folder;
}

}  // namespace

TDataDialog::TDataDialog(int helpContext, QWidget* parent) : TSettingsDialog(helpContext, parent) {}

QString TDataDialog::StartFolder() {
    // A remembered folder may have been deleted or unmounted meanwhile, so it is tested on each
    // call; next come the documents folder and, last, the home folder.
    if (!LastFolder().isEmpty() && QDir(LastFolder()).exists()) return LastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void TDataDialog::RememberFolderOf(const QString& fileName) {
    if (!fileName.isEmpty()) LastFolder() = QFileInfo(fileName).absolutePath();
}

void TDataDialog::ShowErrorWithHelp(const QString& message, int helpContext) {
    if (ErrorHelpBox) {
        ErrorHelpBox(message, helpContext);
        return;
    }
    // Help closes the box, so the loop shows it again after the help call until it is dismissed
    // otherwise.
    for (;;) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), message, QMessageBox::Ok,
                        this);
        if (helpContext != hcNone) box.addButton(QMessageBox::Help);
        if (box.exec() != QMessageBox::Help) return;
        if (HelpHook) HelpHook(helpContext);
    }
}

void TDataDialog::ShowInfo(const QString& caption, const QString& message) {
    if (InfoBox) {
        InfoBox(caption, message);
        return;
    }
    QMessageBox box(QMessageBox::Information, caption, message, QMessageBox::Ok, this);
    box.exec();
}

// Needs the layout to be in place already, and belongs before the dialog is shown, because
// setWindowFlags hides a visible window.
void TDataDialog::AllowResizing() {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setWindowFlags(windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint);
}
