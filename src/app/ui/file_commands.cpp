/*
 * Carries out the File menu's New, Open, Save, Save As and recent-file commands. Commands that
 * replace the work first pass CanDiscard, which compares a fresh snapshot of the work with the
 * last one marked as saved and may run a save itself. Opening and saving then meet in the same
 * ending: the file becomes current, enters the recent list, and MarkUnchanged takes the new
 * reference snapshot. That snapshot has to come last, or the command's own effects would count as
 * unsaved changes. The bool results travel back up, so a cancelled or failed save stops the
 * command that asked for it.
 */
#include "file_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <exception>
#include <new>

#include "command_host.h"
#include "data_list.h"
#include "help_topics.h"
#include "main_menu.h"
#include "messages.h"
#include "settings_store.h"
#include "status_errors.h"
#include "status_file.h"
#include "status_transfer.h"

namespace {

// The status file functions take a byte string, so the name is put into the encoding Qt uses for
// file names on this system.
std::string NativeName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// The name shown in the title and in questions: the last component, or "Untitled".
QString ShownName(const QString& fileName) {
    return fileName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName).fileName();
}

// Ties the busy state to a scope, so it also ends on an early return or an exception. Copying is
// barred because a copy would call EndBusy a second time.
class TBusy {
  public:
    TBusy() { BeginBusy(); }
    ~TBusy() { EndBusy(); }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;
};

}  // namespace

TFileCommands::TFileCommands(ICommandHost& host, const TMainMenu& menu, QObject* parent)
    : QObject(parent), host_(host), menu_(menu) {
    connect(menu.New1, &QAction::triggered, this, &TFileCommands::New1Click);
    connect(menu.Open1, &QAction::triggered, this, &TFileCommands::Open1Click);
    connect(menu.Save1, &QAction::triggered, this, &TFileCommands::Save1Click);
    connect(menu.SaveAs1, &QAction::triggered, this, &TFileCommands::SaveAs1Click);
    // Set before Load, so a change reported while loading already reaches the menu.
    recentFiles_.OnChange = [this] { RebuildFileHistoryMenu(); };
    QSettings settings(kSettingsOrganization, kSettingsApplication);
    recentFiles_.Load(settings);
}

TFileCommands::~TFileCommands() {
    recentFiles_.OnChange = nullptr;  // the menu may be gone already
    QSettings settings(kSettingsOrganization, kSettingsApplication);
    recentFiles_.Save(settings);
}

// An empty name stands for untitled work: Save is disabled then, and Save As remains.
void TFileCommands::SetCurrentFile(const QString& fileName) {
    currentFile_ = fileName;
    menu_.Save1->setEnabled(!fileName.isEmpty());
    host_.SetDocumentName(fileName);
}

void TFileCommands::RebuildFileHistoryMenu() {
    QMenu* file = menu_.File1;
    const QList<QAction*> actions = file->actions();
    // Everything below Exit belongs to the history and is thrown away on a rebuild, so no other
    // item may be placed there. Exit1 must be in this menu: an index of -1 would make the loop
    // start at 0 and clear it all.
    const qsizetype exit = actions.indexOf(menu_.Exit1);
    for (qsizetype i = exit + 1; i < actions.size(); ++i) {
        file->removeAction(actions[i]);
        // Deleted later, not at once: a click on a history item can lead back here through the
        // list's OnChange while that action is still sending its signal.
        actions[i]->deleteLater();
    }
    if (recentFiles_.Count() == 0) return;
    file->addSeparator()->setObjectName("FileHistorySeparator");
    for (int number = 1; number <= recentFiles_.Count(); ++number) {
        const QString name = QString::fromStdString(recentFiles_.FileNumber(number));
        QAction* item = file->addAction(QStringLiteral("&%1 %2").arg(number).arg(name));
        item->setObjectName(QStringLiteral("FileHistory%1").arg(number));
        item->setData(number);
        // The item keeps its number, not the name; FileHistoryClick looks the name up in the list.
        // Numbers start at 1.
        connect(item, &QAction::triggered, this, [this, number] { FileHistoryClick(number); });
    }
}

// Returns an empty name when the dialog is cancelled, and lastFolder_ then stays as it was.
QString TFileCommands::ShowFileDialog(bool save) {
    QFileDialog dialog(host_.DialogParent());
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    SetHelpContext(&dialog, hcStatusFiles);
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
    TWork& work = host_.Work();
    // Redrawing is held from here until the lists and settings are all replaced, so no
    // half-cleared work is painted.
    host_.SuspendRedraw();
    ClearAll();
    ResetWorkSettings(work);
    work.Changed(wcGraphLists | wcPicture);
    host_.ResumeRedraw();
    SetCurrentFile(QString());
    host_.ResetScrollOrigin();
    host_.UpdateMenus();
    MarkUnchanged();
}

void TFileCommands::Open1Click() {
    if (!CanDiscard()) return;
    // ChooseFile, when set, takes the dialog's place; lastFolder_ is not touched in that case.
    const QString name = ChooseFile ? ChooseFile(false) : ShowFileDialog(false);
    if (!name.isEmpty()) OpenStatusFile(name);
}

// False means nothing was saved, which CanDiscard passes on to keep the work.
bool TFileCommands::Save1Click() {
    // A copy, because SaveStatusFile takes a reference and SetCurrentFile assigns currentFile_ on
    // the way.
    const QString current = currentFile_;
    return current.isEmpty() ? SaveAs1Click() : SaveStatusFile(current);
}

bool TFileCommands::SaveAs1Click() {
    QString name = ChooseFile ? ChooseFile(true) : ShowFileDialog(true);
    if (name.isEmpty()) return false;
    if (QFileInfo(name).suffix().isEmpty()) {
        // Both "graph" and "graph." become "graph.qvs"; a name with another extension is left
        // alone.
        name += name.endsWith(QLatin1Char('.')) ? QStringLiteral("qvs") : QStringLiteral(".qvs");
        // The dialog only asked about the name without the extension.
        if (QFileInfo::exists(name) &&
            host_.AskConfirm(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(name).fileName()),
                             false) != QMessageBox::Yes)
            return false;
    }
    return SaveStatusFile(name);
}

void TFileCommands::FileHistoryClick(int number) {
    TRecentFileList& recent = recentFiles_;
    // A copy of the entry, so the name stays valid while Remove takes it out of the list.
    const std::string entry = recent.FileNumber(number);
    if (entry.empty()) return;
    const QString name = QString::fromStdString(entry);
    // Checked before the question: there is nothing to open in place of the work.
    if (!QFileInfo(name).isFile()) {
        host_.ShowError(QStringLiteral("The file \"%1\" no longer exists. It has been removed "
                                       "from the list of recent files.")
                            .arg(name));
        recent.Remove(entry);
        return;
    }
    if (CanDiscard()) OpenStatusFile(name);
}

bool TFileCommands::OpenStatusFile(const QString& fileName) {
    // The file is read completely into this local before the work is touched, so a failed read
    // costs nothing.
    TStatus status;
    {
        TBusy busy;
        try {
            // The memory handler has to stand before the general one, since bad_alloc is itself a
            // std::exception and would be caught there.
            status = ReadStatusFile(NativeName(fileName));
        } catch (const std::bad_alloc&) {
            host_.ShowError(QStringLiteral("Not enough memory to open \"%1\".").arg(fileName));
            return false;
        } catch (const std::exception& e) {
            // Nothing was replaced: the work stays as it was.
            host_.ShowError(QString::fromStdString(e.what()));
            return false;
        }
        ApplyStatus(status);
    }
    // The absolute path keeps the current file and the recent entry valid whatever the working
    // directory becomes.
    const QString full = QFileInfo(fileName).absoluteFilePath();
    SetCurrentFile(full);
    recentFiles_.Remember(full.toStdString());
    MarkUnchanged();
    return true;
}

bool TFileCommands::SaveStatusFile(const QString& fileName) {
    try {
        // Inside the try, so the busy state has ended before a handler shows its message.
        TBusy busy;
        WriteStatusFile(NativeName(fileName), TakeStatus());
    } catch (const std::bad_alloc&) {
        // The file on disk is replaced only once the new one is complete.
        host_.ShowError(QStringLiteral("Not enough memory to save \"%1\".").arg(fileName));
        return false;
    } catch (const std::exception& e) {
        host_.ShowError(QString::fromStdString(e.what()));
        return false;
    }
    const QString full = QFileInfo(fileName).absoluteFilePath();
    SetCurrentFile(full);
    recentFiles_.Remember(full.toStdString());
    MarkUnchanged();
    return true;
}

// True lets the caller replace the work. Yes counts only if the save succeeds: for untitled work
// it leads to Save As, and cancelling there returns false. Any answer other than Yes or No also
// keeps the work.
bool TFileCommands::CanDiscard() {
    if (!changes_.Differs(TakeStatus())) return true;
    const QString question = QStringLiteral("Save changes to %1?").arg(ShownName(currentFile_));
    switch (host_.AskConfirm(question, true)) {
        case QMessageBox::Yes:
            return Save1Click();
        case QMessageBox::No:
            return true;
        default:
            return false;
    }
}

TStatus TFileCommands::TakeStatus() const {
    // The :: reaches the free function; the plain name would find this member.
    return ::TakeStatus(host_.Work());
}

// The work is replaced and its changes announced while redrawing is held; scroll origin and menus
// follow once the new state is in place.
void TFileCommands::ApplyStatus(const TStatus& status) {
    TWork& work = host_.Work();
    host_.SuspendRedraw();
    ::ApplyStatus(work, status);
    work.Changed(wcGraphLists | wcToolbar | wcPicture);
    host_.ResumeRedraw();
    host_.ResetScrollOrigin();
    host_.UpdateMenus();
}

// Empties the contents but leaves the settings, which New1Click resets separately. The caller
// holds redrawing meanwhile.
void TFileCommands::ClearAll() {
    TWork& work = host_.Work();
    // Graphs and plots first: they refer to the data lists.
    work.ClearGraphs();
    work.ScatterPlots.clear();
    DeleteAllDataLists();
    work.Drawings.Clear();
    work.Changed(wcPicture | wcMenus);
}

void TFileCommands::MarkUnchanged() {
    // The snapshot is taken from the work itself, not from the file, so values that applying a
    // status may have adjusted do not show up as changes.
    changes_.MarkSaved(TakeStatus());
    host_.Work().Changed(wcSavedState);
}
