#include "file_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <exception>

#include "data_list.h"
#include "graph_toolbar.h"
#include "kx_main_window.h"
#include "messages.h"
#include "status_errors.h"
#include "status_file.h"
#include "status_transfer.h"

namespace {

constexpr int kFileDialogHelpContext = 20;

std::string NativeName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// The name shown in the title and in questions: the last component, or "Untitled".
QString ShownName(const QString& fileName) {
    return fileName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName).fileName();
}

class TBusy {
  public:
    TBusy() { BeginBusy(); }
    ~TBusy() { EndBusy(); }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;
};

}  // namespace

TFileCommands::TFileCommands(TKxMainWindow* window) : QObject(window), window_(window) {}

QString TFileCommands::ShowFileDialog(bool save) {
    QFileDialog dialog(window_);
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    SetHelpContext(&dialog, kFileDialogHelpContext);
    // The first dialog starts in the program's folder, later ones where the last file was.
    dialog.setDirectory(lastFolder_.isEmpty() ? QCoreApplication::applicationDirPath()
                                              : lastFolder_);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(
            {QStringLiteral("Kx Status Files (*.QVS *.qvs)"), QStringLiteral("All Files (*)")});
        dialog.setDefaultSuffix(QStringLiteral("qvs"));
    } else {
        dialog.setWindowTitle(QStringLiteral("Open File"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({QStringLiteral("Quorvane Status Files (*.QVS *.qvs)"),
                               QStringLiteral("All files (*)")});
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString name = dialog.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(name).absolutePath();
    return name;
}

void TFileCommands::New1Click() {
    if (!CanDiscard()) return;
    window_->SuspendRedraw();
    ClearAll();
    window_->ResetSettings();
    window_->ResumeRedraw();
    window_->SetCurrentFile(QString());
    window_->View()->ResetScrollOrigin();
    window_->UpdateMenus();
    MarkUnchanged();
}

void TFileCommands::Open1Click() {
    if (!CanDiscard()) return;
    const QString name = ChooseFile ? ChooseFile(false) : ShowFileDialog(false);
    if (!name.isEmpty()) OpenStatusFile(name);
}

bool TFileCommands::Save1Click() {
    const QString current = window_->CurrentFile();
    return current.isEmpty() ? SaveAs1Click() : SaveStatusFile(current);
}

bool TFileCommands::SaveAs1Click() {
    QString name = ChooseFile ? ChooseFile(true) : ShowFileDialog(true);
    if (name.isEmpty()) return false;
    if (QFileInfo(name).suffix().isEmpty()) {
        name += name.endsWith(QLatin1Char('.')) ? QStringLiteral("qvs") : QStringLiteral(".qvs");
        // The dialog only asked about the name without the extension.
        if (QFileInfo::exists(name) &&
            AskConfirm(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                           .arg(QFileInfo(name).fileName()),
                       false, 0, window_) != QMessageBox::Yes)
            return false;
    }
    return SaveStatusFile(name);
}

void TFileCommands::FileHistoryClick(int number) {
    TRecentFileList& recent = window_->RecentFiles();
    const std::string entry = recent.FileNumber(number);
    if (entry.empty()) return;
    const QString name = QString::fromStdString(entry);
    // Checked before the question: there is nothing to open in place of the work.
    if (!QFileInfo(name).isFile()) {
        ShowError(QStringLiteral("The file \"%1\" no longer exists. It has been removed from the "
                                 "list of recent files.")
                      .arg(name),
                  0, window_);
        recent.Remove(entry);
        return;
    }
    if (CanDiscard()) OpenStatusFile(name);
}

bool TFileCommands::OpenStatusFile(const QString& fileName) {
    TStatus status;
    {
        TBusy busy;
        try {
            status = ReadStatusFile(NativeName(fileName));
        } catch (const std::exception& e) {
            // Nothing was replaced: the work stays as it was.
            ShowError(QString::fromStdString(e.what()), 0, window_);
            return false;
        }
        ApplyStatus(status);
    }
    const QString full = QFileInfo(fileName).absoluteFilePath();
    window_->SetCurrentFile(full);
    window_->RecentFiles().Remember(full.toStdString());
    MarkUnchanged();
    return true;
}

bool TFileCommands::SaveStatusFile(const QString& fileName) {
    try {
        TBusy busy;
        WriteStatusFile(NativeName(fileName), TakeStatus());
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()), 0, window_);
        return false;
    }
    const QString full = QFileInfo(fileName).absoluteFilePath();
    window_->SetCurrentFile(full);
    window_->RecentFiles().Remember(full.toStdString());
    MarkUnchanged();
    return true;
}

bool TFileCommands::CanDiscard() {
    if (!changes_.Differs(TakeStatus())) return true;
    const QString question =
        QStringLiteral("Save changes to %1?").arg(ShownName(window_->CurrentFile()));
    switch (AskConfirm(question, true, 0, window_)) {
        case QMessageBox::Yes:
            return Save1Click();
        case QMessageBox::No:
            return true;
        default:
            return false;
    }
}

TStatus TFileCommands::TakeStatus() const {
    const TGraphEntry* entry = window_->Entry();
    TWorkParts parts;
    parts.Window = &window_->View()->Settings();
    parts.Shown = entry->GraphType();
    parts.ShowToolbar = !window_->Toolbar()->isHidden();
    for (int type = 0; type < kGraphTypeCount; ++type)
        parts.Lines[static_cast<size_t>(type)] = &entry->Lines(static_cast<TGraphType>(type));
    return ::TakeStatus(parts);
}

void TFileCommands::ApplyStatus(const TStatus& status) {
    window_->SuspendRedraw();
    ClearAll();
    ApplyStatusLanguage(status);
    window_->View()->Settings() = status.Window;
    std::array<TGraphLineList, kGraphTypeCount> lines;
    for (int type = 0; type < kGraphTypeCount; ++type)
        lines[static_cast<size_t>(type)] = GraphLinesOf(status.Graphs[static_cast<size_t>(type)],
                                                        static_cast<TGraphType>(type), status.Expr);
    window_->Entry()->AssignAllGraphs(std::move(lines), status.Window.GraphType);
    window_->Toolbar()->setVisible(status.ShowToolbar);
    window_->ResumeRedraw();
    window_->View()->ResetScrollOrigin();
    window_->UpdateMenus();
}

void TFileCommands::ClearAll() {
    // Graphs first: their trees may refer to the data lists.
    window_->Entry()->ClearAllGraphs();
    DeleteAllDataLists();
    window_->RedrawGraph();
}

void TFileCommands::MarkUnchanged() {
    changes_.MarkSaved(TakeStatus());
    window_->View()->SetStatusChanged(false);
}
