// The File commands through the real main window: saving, New and opening again, the question
// before changed work is discarded, files that cannot be read, the command-line file, the
// recent files, and the window dialog's automatic settings before Cancel.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>

#include "data_list.h"
#include "entry_panel.h"
#include "expr_settings.h"
#include "file_commands.h"
#include "graph_list_box.h"
#include "graph_toolbar.h"
#include "graph_window_dlg.h"
#include "kx_main_window.h"
#include "messages.h"
#include "number_edit.h"
#include "status_file.h"
#include "unsaved_changes.h"

namespace {

// Every message box is answered from a queue (No when it runs dry) and recorded.
class AnsweredMessages {
  public:
    AnsweredMessages() {
        // The text is recorded before the queue is looked at, so an unexpected question shows up
        // in the list even though it gets its No.
        SetMessageHook([this](const QString& caption, const QString& text) {
            shown << caption + ": " + text;
            if (answers.empty()) return QMessageBox::No;
            const QMessageBox::StandardButton a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    // This clears the hook and does not restore an earlier one, so two of these objects must not
    // overlap in time.
    ~AnsweredMessages() { SetMessageHook(nullptr); }
    QStringList shown;
    std::deque<QMessageBox::StandardButton> answers;
};

void ResetLanguage() {
    // Data lists and expression settings belong to the whole process and not to a window, so
    // without this one test would leave its lists, angle mode and decimals to the next.
    DeleteAllDataLists();
    ApplyExprSettings(ExprSettings{});
}

void ClearRecentFiles() {
    // The recent files are kept in the application's stored settings and would otherwise carry
    // over from earlier tests and runs.
    QSettings().remove("File History");
}

// A status with one Cartesian graph, written to path.
void WriteSample(const QString& path, const std::string& graph) {
    TStatus s = NewStatus();
    s.Graphs[kCartesianGraph] = {TStatusGraph{graph, "", kColorBlue, 1, true}};
    WriteStatusFile(path.toStdString(), s);
}

// The recent-file item numbered n of the File menu.
QAction* HistoryItem(TKxMainWindow& window, int number) {
    for (QAction* a : window.Menu().File1->actions())
        if (a->objectName() == QStringLiteral("FileHistory%1").arg(number)) return a;
    // Null when the menu has no entry of that number.
    return nullptr;
}

class FileCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both resets come before the window is made, so that it starts from default settings and
        // an empty history.
        ResetLanguage();
        ClearRecentFiles();
        window = std::make_unique<TKxMainWindow>(QStringList{});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        func = window->findChild<QLineEdit*>("FuncEntryField");
        files = window->FileCommands();
        // Replaces the file dialogs. Each call notes whether it was for saving, then hands out the
        // next prepared name; an empty name, given when none is left, stands for a cancelled
        // dialog.
        files->ChooseFile = [this](bool save) {
            chosenFor.push_back(save);
            if (chosen.empty()) return QString();
            const QString name = chosen.front();
            chosen.pop_front();
            return name;
        };
    }
    void TearDown() override {
        // The window goes first, so the lists and settings are reset when it no longer uses them.
        window.reset();
        ResetLanguage();
    }

    // The list of the graph type on show now, so after a change of type the same call gives
    // another list.
    TGraphListModel& Model() { return *window->Entry()->Model(); }
    void Enter(QLineEdit* field, const QString& text) {
        field->setFocus();
        // Setting the text alone changes just the field; the Return key is what enters it as a
        // graph.
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Types the text on the blank last line, as a new graph.
    void EnterNew(const QString& text) {
        auto* list = window->findChild<TGraphListBox*>("GraphExpressionListBox");
        // The last entry is the blank line. It has to be selected and loaded into the fields
        // first, so that the text becomes a new graph and does not replace the one being edited.
        list->SetSelectedIndex(Model().Count() - 1);
        window->Entry()->LoadGraphEntry();
        Enter(func, text);
    }
    std::vector<uint8_t> Fingerprint() const {
        // Reduces the whole status to bytes, so two states can be compared in one step.
        return TUnsavedChanges::Fingerprint(files->TakeStatus());
    }
    QString Path(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    std::unique_ptr<TKxMainWindow> window;
    QLineEdit* func = nullptr;
    TFileCommands* files = nullptr;
    std::deque<QString> chosen;
    std::vector<bool> chosenFor;
};

TEST_F(FileCommands, SaveAsNewAndOpenGiveTheWorkBack) {
    AnsweredMessages messages;
    EnterNew("sin x");
    EnterNew("x^2");
    // The second graph is hidden.
    auto* visible = window->findChild<QCheckBox*>("GraphVisibleCheckBox");
    // The graph entered last is the one this click hides, and index 1 is checked for it after
    // opening.
    visible->click();
    window->Menu().Parametric1->trigger();
    // Y is just set, without Return. The Return in the X field then enters both as one parametric
    // graph.
    window->findChild<QLineEdit*>("ParYEdit")->setText("sin t");
    Enter(window->findChild<QLineEdit*>("ParXEdit"), "cos t");
    window->Menu().GridMenuItem->trigger();
    window->View()->Settings().XMin = -5;
    window->View()->Settings().ThetaStep = 0.5L;
    window->View()->Settings().DotGraphs = true;
    // Degrees on and three decimals, both unlike the defaults, so that New must visibly undo them
    // and Open must bring them back.
    ApplyExprSettings(ExprSettings{true, 3});
    NewDataList("L1")->Items() = {1, 2.5L, -3};
    window->Menu().ToolbarMenuItem->trigger();
    // Taken before saving and compared after opening, so each part of the status that is lost on
    // the way would show.
    const std::vector<uint8_t> before = Fingerprint();
    const TStatus status = files->TakeStatus();
    // The blank last line is counted: two Cartesian graphs make 3 entries and one parametric graph
    // makes 2.
    ASSERT_EQ(status.Graphs[kCartesianGraph].size(), 3u);
    ASSERT_EQ(status.Graphs[kParametricGraph].size(), 2u);

    chosen = {Path("work")};
    window->Menu().SaveAs1->trigger();
    EXPECT_EQ(messages.shown, QStringList{});
    const QString saved = QFileInfo(Path("work.qvs")).absoluteFilePath();
    ASSERT_TRUE(QFileInfo(saved).isFile()) << "the extension is added";
    EXPECT_EQ(window->CurrentFile(), saved);
    EXPECT_EQ(window->windowTitle(), "work.qvs - Quorvane");
    EXPECT_TRUE(window->Menu().Save1->isEnabled());

    window->Menu().New1->trigger();
    EXPECT_EQ(messages.shown, QStringList{}) << "saved work needs no question";
    EXPECT_EQ(window->windowTitle(), "Untitled - Quorvane");
    EXPECT_FALSE(window->Menu().Save1->isEnabled());
    EXPECT_EQ(window->Entry()->GraphType(), kCartesianGraph);
    ASSERT_EQ(Model().Count(), 1);
    EXPECT_EQ(Model().Text(0), "");
    EXPECT_TRUE(window->Entry()->Lines(kParametricGraph).empty());
    // New also has to clear what lives outside the window: the data lists, the angle mode and the
    // decimals.
    EXPECT_EQ(DataListCount(), 0);
    EXPECT_FALSE(Degrees);
    EXPECT_EQ(Decimals, -1);
    EXPECT_EQ(window->View()->Bounds(), (TViewBounds{-10, -10, 10, 10}));
    EXPECT_FALSE(window->View()->Settings().ShowGrid);
    EXPECT_FALSE(window->View()->Settings().DotGraphs);

    chosen = {saved};
    window->Menu().Open1->trigger();
    // Two dialogs in all, the first for saving and the second for opening; New needed none.
    EXPECT_EQ(chosenFor, (std::vector<bool>{true, false}));
    EXPECT_EQ(messages.shown, QStringList{});
    EXPECT_EQ(Fingerprint(), before);
    EXPECT_EQ(window->windowTitle(), "work.qvs - Quorvane");
    EXPECT_EQ(window->Entry()->GraphType(), kParametricGraph);
    EXPECT_TRUE(window->Menu().Parametric1->isChecked());
    EXPECT_TRUE(window->Toolbar()->isHidden());
    EXPECT_TRUE(Degrees);
    EXPECT_EQ(Decimals, 3);
    ASSERT_NE(FindDataList("L1"), nullptr);
    EXPECT_EQ(FindDataList("L1")->Items(), (std::vector<Real>{1, 2.5L, -3}));
    // The graphs are parsed again, those of the types not shown as well.
    ASSERT_EQ(Model().Count(), 2);
    EXPECT_NE(Model().Graph(0)->Expr, nullptr);
    EXPECT_NE(Model().Graph(0)->YExpr, nullptr);
    EXPECT_EQ(Model().Graph(0)->YText, "sin t");
    window->Menu().Cartesian1->trigger();
    ASSERT_EQ(Model().Count(), 3);
    EXPECT_EQ(Model().Text(1), "x^2");
    EXPECT_NE(Model().Graph(1)->Expr, nullptr);
    EXPECT_FALSE(Model().Graph(1)->Visible);
    EXPECT_EQ(Model().Graph(1)->Color, kColorBlue);
}

TEST_F(FileCommands, QuestionOnlyAfterRealChanges) {
    AnsweredMessages messages;
    // Resizing, drawing, showing another type and coming back, an edit undone: no change.
    window->resize(700, 500);
    // Gives the resize events time to arrive, so that their effect is part of what is tested.
    QTest::qWait(10);
    window->RedrawGraph();
    window->Menu().Polar1->trigger();
    window->Menu().Cartesian1->trigger();
    Enter(func, "x");
    // No answer was prepared, so the question gets No, which lets the work go. The result is true
    // either way, and the count that follows is what shows that a question was asked.
    EXPECT_TRUE(files->CanDiscard());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0], "Confirm: Save changes to Untitled?");
    window->Entry()->DeleteGraph(0);
    messages.shown.clear();
    // Deleting the graph brings back the starting state, and no question comes. The decision rests
    // on comparing contents and not on a mark set by the first edit.
    EXPECT_TRUE(files->CanDiscard());
    EXPECT_EQ(messages.shown, QStringList{});
    func->setText("typed but not entered");
    // Text that was not entered is no part of the work, so it does not count as a change.
    EXPECT_TRUE(files->CanDiscard());
    EXPECT_EQ(messages.shown, QStringList{});

    // Cancel stops New, Open and closing; No lets them go on.
    Enter(func, "2x");
    // One Cancel each for New, Open and closing, in that order.
    messages.answers = {QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Cancel};
    window->Menu().New1->trigger();
    // This name must stay unused; the empty chosenFor below shows that the question comes before
    // the dialog.
    chosen = {Path("never.qvs")};
    window->Menu().Open1->trigger();
    window->close();
    EXPECT_EQ(messages.shown.size(), 3);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Model().Text(0), "2x");
    EXPECT_EQ(chosenFor, std::vector<bool>{}) << "no dialog after Cancel";

    // Yes saves first (through Save As while no file is current), then New goes on.
    messages.shown.clear();
    messages.answers = {QMessageBox::Yes};
    // Replaces the name left over from above, so the save gets the right one.
    chosen = {Path("first.qvs")};
    window->Menu().New1->trigger();
    EXPECT_EQ(messages.shown, QStringList{"Confirm: Save changes to Untitled?"});
    EXPECT_TRUE(QFileInfo(Path("first.qvs")).isFile());
    EXPECT_EQ(Model().Text(0), "");
    EXPECT_EQ(window->windowTitle(), "Untitled - Quorvane");

    // Yes with the save dialog cancelled keeps the work.
    Enter(func, "3x");
    messages.answers = {QMessageBox::Yes};
    // The queue of names is empty by now, so Save As counts as cancelled. Yes without a finished
    // save must stop New, or the work would be lost.
    window->Menu().New1->trigger();
    EXPECT_EQ(Model().Text(0), "3x");

    messages.answers = {QMessageBox::No};
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FileCommands, TheFileDialogsAddTheExtensionAndOfferTheFilters) {
    AnsweredMessages messages;
    // Without the replacement the real dialogs open.
    files->ChooseFile = nullptr;
    Enter(func, "x");
    QStringList filters;
    QString title;
    const auto answer = [&](const QString& name) {
        // The menu command blocks while its dialog is open, so the answer is prepared beforehand
        // and runs in the dialog's event loop. The name is captured by value, because the
        // parameter is gone by the time the timer fires.
        QTimer::singleShot(0, [&, name] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            filters = d->nameFilters();
            title = d->windowTitle();
            // The name field is found by the object name that Qt's own dialog widget gives it. If
            // it is not there, the dialog is rejected so that the test does not hang.
            auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
            if (!edit) return d->reject();
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    };
    answer(Path("chosen"));
    window->Menu().SaveAs1->trigger();
    EXPECT_EQ(filters, (QStringList{"Kx Status Files (*.QVS *.qvs)", "All Files (*)"}));
    EXPECT_TRUE(QFileInfo(Path("chosen.qvs")).isFile());
    EXPECT_EQ(window->windowTitle(), "chosen.qvs - Quorvane");

    window->Menu().New1->trigger();
    answer(Path("chosen.qvs"));
    window->Menu().Open1->trigger();
    EXPECT_EQ(title, "Open File");
    // The two dialogs use different filter texts, so each is compared letter by letter.
    EXPECT_EQ(filters, (QStringList{"Quorvane Status Files (*.QVS *.qvs)", "All files (*)"}));
    EXPECT_EQ(Model().Text(0), "x");
    EXPECT_EQ(messages.shown, QStringList{});
}

TEST_F(FileCommands, AnAddedExtensionNeverOverwritesAFileUnasked) {
    AnsweredMessages messages;
    QFile old(Path("kept.qvs"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Three bytes, so the size alone tells later whether the file was replaced.
    old.write("old");
    old.close();
    EnterNew("x");
    // Both names lead to kept.qvs, the one ending in a dot as well. The user never saw that full
    // name in the dialog, so the program has to ask by itself.
    chosen = {Path("kept."), Path("kept")};
    messages.answers = {QMessageBox::No, QMessageBox::Yes};
    // No makes the save fail and leaves the second name and the Yes for the next call.
    EXPECT_FALSE(files->SaveAs1Click());
    EXPECT_EQ(QFileInfo(Path("kept.qvs")).size(), 3) << "No keeps the old file";
    EXPECT_EQ(messages.shown,
              QStringList{"Confirm: kept.qvs already exists.\nDo you want to replace it?"});
    EXPECT_TRUE(files->SaveAs1Click());
    EXPECT_GT(QFileInfo(Path("kept.qvs")).size(), 3);
    EXPECT_EQ(window->windowTitle(), "kept.qvs - Quorvane");
}

TEST_F(FileCommands, UnreadableFilesLeaveTheWorkAlone) {
    AnsweredMessages messages;
    const QString good = Path("good.qvs");
    WriteSample(good, "x+1");
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    QByteArray later = bytes;
    later[23] = 2;  // the version word after the 23-byte header string
    const struct {
        const char* name;
        QByteArray content;
        const char* expected;
    } cases[] = {
        {"cut.qvs", bytes.left(bytes.size() - 7), "Error reading file"},
        {"foreign.qvs", "Just some text, not a status.", "is not a Quorvane status file"},
        {"later.qvs", later, "is from a later version"},
        {"missing.qvs", QByteArray(), "missing.qvs"},
    };
    Enter(func, "sin x");
    window->View()->Settings().XMax = 7;
    // The file need not exist; it gives the window a title that a failed opening must leave alone.
    window->SetCurrentFile(Path("mine.qvs"));
    const std::vector<uint8_t> before = Fingerprint();
    for (const auto& c : cases) {
        const QString path = Path(c.name);
        // The case without content writes no file, which makes it the missing one.
        if (!c.content.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        messages.shown.clear();
        EXPECT_FALSE(window->OpenStatusFile(path)) << c.name;
        ASSERT_EQ(messages.shown.size(), 1) << c.name;
        EXPECT_TRUE(messages.shown[0].startsWith("Error: ")) << c.name;
        EXPECT_TRUE(messages.shown[0].contains(c.name)) << messages.shown[0].toStdString();
        EXPECT_TRUE(messages.shown[0].contains(c.expected)) << messages.shown[0].toStdString();
        // A file can fail after part of it has been read, as the cut one does. An equal
        // fingerprint shows that nothing of it reached the work.
        EXPECT_EQ(Fingerprint(), before) << c.name;
        EXPECT_EQ(window->windowTitle(), "mine.qvs - Quorvane") << c.name;
        EXPECT_EQ(window->RecentFiles().Count(), 0) << c.name;
    }
    EXPECT_EQ(Model().Text(0), "sin x");
    EXPECT_NE(Model().Graph(0)->Expr, nullptr);
}

TEST_F(FileCommands, SaveFailureKeepsTheCurrentFile) {
    AnsweredMessages messages;
    Enter(func, "x");
    chosen = {Path("no/such/folder/a.qvs")};
    EXPECT_FALSE(files->SaveAs1Click());
    ASSERT_EQ(messages.shown.size(), 1);
    // The system's own reason has to be part of the message.
    EXPECT_TRUE(messages.shown[0].contains("No such file or directory"))
        << messages.shown[0].toStdString();
    EXPECT_EQ(window->windowTitle(), "Untitled - Quorvane");
    EXPECT_EQ(window->RecentFiles().Count(), 0);
    messages.shown.clear();
    messages.answers = {QMessageBox::Cancel};
    // A failed save must not mark the work as unchanged, or it could then be dropped without a
    // question.
    EXPECT_FALSE(files->CanDiscard()) << "the work is still unsaved";
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(FileCommands, RecentFilesFollowOpenAndSave) {
    AnsweredMessages messages;
    QStringList paths;
    for (int i = 1; i <= 10; ++i) {
        // Index and number differ by one: paths[0] is f1.qvs and paths[9] is f10.qvs.
        paths << QFileInfo(Path(qPrintable(QStringLiteral("f%1.qvs").arg(i)))).absoluteFilePath();
        Enter(func, QStringLiteral("%1x").arg(i));
        ASSERT_TRUE(files->SaveStatusFile(paths.last()));
    }
    TRecentFileList& recent = window->RecentFiles();
    ASSERT_EQ(recent.Count(), 9) << "at most nine";
    // Ten saves with room for nine: the newest, f10, is on top, f2 is the ninth and f1 has dropped
    // out.
    EXPECT_EQ(recent.FileNumber(1), paths[9].toStdString());
    EXPECT_EQ(recent.FileNumber(9), paths[1].toStdString());

    // Opening a listed file moves it to the top, once.
    ASSERT_TRUE(window->OpenStatusFile(paths[4]));
    EXPECT_EQ(recent.FileNumber(1), paths[4].toStdString());
    EXPECT_EQ(recent.Count(), 9);
    // Opening f5 moves it up, so the order is now f5, f10, f9, and f9 is the third entry used
    // next.
    EXPECT_EQ(recent.FileNumber(2), paths[9].toStdString());

    // The menu entries open their file.
    QAction* item = HistoryItem(*window, 3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&3 " + paths[8]);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(window->CurrentFile(), paths[8]);
    // The graph stands just before the blank last line.
    EXPECT_EQ(Model().Text(Model().Count() - 2), "9x");
    EXPECT_EQ(recent.FileNumber(1), paths[8].toStdString());
    EXPECT_EQ(messages.shown, QStringList{});

    // A file that is gone: a message, and it leaves the list.
    ASSERT_TRUE(QFile::remove(paths[9]));
    // After f9 was opened the order is f9, f5, f10, so number 3 is now the removed f10.
    HistoryItem(*window, 3)->trigger();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains(paths[9])) << messages.shown[0].toStdString();
    EXPECT_EQ(recent.Count(), 8);
    // The failed opening leaves the file opened before it as the current one.
    EXPECT_EQ(window->CurrentFile(), paths[8]);
    for (const std::string& f : recent.Files()) EXPECT_NE(f, paths[9].toStdString());
}

TEST(FileCommandsStartUp, CommandLineFileIsOpened) {
    // This test does not use the fixture, because it needs windows with arguments of its own, so
    // it resets the shared state itself at the start and the end.
    ResetLanguage();
    ClearRecentFiles();
    QTemporaryDir dir;
    const QString a = dir.filePath("a.qvs"), b = dir.filePath("b.qvs");
    WriteSample(a, "1");
    WriteSample(b, "cos x");
    {
        // The hook has to be in place before the window is made, since the constructor already
        // opens the files and reports errors.
        AnsweredMessages messages;
        // The arguments are handled in order. The bad one is reported and does not stop the rest,
        // and of the two files the last one stays open.
        TKxMainWindow window(QStringList{a, "foo", b});
        EXPECT_EQ(
            messages.shown,
            QStringList{"Error: Invalid command-line option: File \"foo\" does not exist \"foo\""});
        EXPECT_EQ(window.windowTitle(), "b.qvs - Quorvane");
        EXPECT_EQ(window.CurrentFile(), QFileInfo(b).absoluteFilePath());
        const TGraphListModel& model = *window.Entry()->Model();
        ASSERT_EQ(model.Count(), 2);
        EXPECT_EQ(model.Text(0), "cos x");
        EXPECT_NE(model.Graph(0)->Expr, nullptr);
        EXPECT_EQ(window.RecentFiles().FileNumber(1),
                  QFileInfo(b).absoluteFilePath().toStdString());
        EXPECT_TRUE(window.CanDiscard()) << "an opened file is unchanged";
        // Still the one message from above. A question would have been answered No and CanDiscard
        // would have returned true as well, so the count is needed to show that none was asked.
        EXPECT_EQ(messages.shown.size(), 1);
    }
    // A damaged file is reported and does not become current.
    QFile cut(b);
    // Thirty bytes keep the 23-byte header string whole, so the file is recognised and the error
    // lies in the missing rest.
    ASSERT_TRUE(cut.resize(30));
    AnsweredMessages messages;
    TKxMainWindow window(QStringList{b});
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains("b.qvs")) << messages.shown[0].toStdString();
    EXPECT_EQ(window.windowTitle(), "Untitled - Quorvane");
    EXPECT_EQ(window.Entry()->Model()->Count(), 1);
    ResetLanguage();
}

TEST_F(FileCommands, AutomaticSettingInTheDialogThenCancelChangesNothing) {
    // The dialog lives on the stack of this test, so the window's pointer to it is cleared in the
    // last line, before the dialog is gone.
    TGraphWindowDlg dialog(window.get());
    window->SetSettingsDialogs(&dialog, nullptr, nullptr);
    // A reference to the live settings, so the checks inside the dialog see at once if something
    // is written too early.
    TWindowSettings& s = window->View()->Settings();
    s.XMin = -3;
    s.XScl = 2;
    s.YScl = 4;
    s.LabelEvery = 3;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TGraphWindowDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        for (const char* item : {"DefaultWindowSettings1", "Trigonometric1"}) {
            d->findChild<QAction*>(item)->trigger();
            // The items fill the dialog's fields; the spacings in the live settings must not
            // change before the dialog is accepted.
            EXPECT_EQ(s.XScl, 2) << item;
            EXPECT_EQ(s.LabelEvery, 3) << item;
        }
        // Shows that the last item did act on the dialog. Otherwise the unchanged settings would
        // prove nothing.
        EXPECT_EQ(d->findChild<TNumberEdit*>("YMinEdit")->RealNumber(), -2);
        ran = true;
        QTest::mouseClick(d->findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
    });
    window->Menu().Settings1->trigger();
    // Fails if the dialog did not open or the timer function stopped early, in which case the
    // checks inside it were never made.
    ASSERT_TRUE(ran);
    // XMin keeps the -3 set above and the other three bounds their defaults, so Cancel left the
    // window as it was before the dialog.
    EXPECT_EQ(window->View()->Bounds(), (TViewBounds{-3, -10, 10, 10}));
    EXPECT_EQ(s.XScl, 2);
    EXPECT_EQ(s.YScl, 4);
    EXPECT_EQ(s.LabelEvery, 3);

    // The menu's own command still sets the spacings with the window.
    window->Menu().DefaultWindowSettings1->trigger();
    EXPECT_EQ(s.XScl, 1);
    EXPECT_EQ(s.LabelEvery, 1);
    window->SetSettingsDialogs(nullptr, nullptr, nullptr);
}

}  // namespace
