// TDataListImportDlg: the format of a chosen file, the mapping rows, targets typed in any letter
// case or new, both text modes, status files as the source, and the roll-back with its question.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "data_list.h"
#include "data_list_import_dlg.h"
#include "gui_helpers.h"
#include "scratch_folder.h"
#include "status_file.h"
#include "status_format.h"

namespace {

using Items = std::vector<Real>;

// Drives a real TDataListImportDlg through its replaceable hooks and its child widgets, with
// scratch files as the source and the program-wide data lists as the target. SetUp swaps the
// message, confirm and editor hooks for recorders, so no box waits for a user and the tests can
// compare what was said. A test chooses a file first, because the mapping rows depend on it, then
// types targets, presses OK and looks at both the recorders and the lists. TearDown empties the
// lists, which outlive the fixture.
class ImportDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dlg.ErrorHelpBox = [this](const QString& message, int context) {
            errors << message;
            contexts << context;
        };
        dlg.InfoBox = [this](const QString& caption, const QString& message) {
            infos << caption + ": " + message;
        };
        // Answers yes to each question, so a failed read goes on to OpenInEditor. The context is
        // checked here, inside the hook, because the tests keep only the question's text.
        dlg.ConfirmBox = [this](const QString& message, int context) {
            questions << message;
            EXPECT_EQ(context, 22);
            return true;
        };
        dlg.OpenInEditor = [this](const QString& file) {
            edited << file;
            return true;
        };
    }
    // The lists are found by name outside the fixture, so leftovers would change DataListCount and
    // the names on offer in the next test.
    void TearDown() override { DeleteAllDataLists(); }

    QString Text(const std::string& name, const std::string& bytes) {
        WriteBytes(dir / name, bytes);
        return QString::fromStdString((dir / name).string());
    }
    QString Status(const std::string& name, const std::vector<TStatusDataList>& lists) {
        TStatus s = NewStatus();
        s.Lists = lists;
        WriteStatusFile(dir / name, s);
        return QString::fromStdString((dir / name).string());
    }
    // Chooses the file as the user would, then shows the dialog.
    void Choose(const QString& file) {
        // The file name is captured by value because the hook stays in the dialog after this call
        // returns. A failing ASSERT leaves only this helper, not the calling test.
        dlg.ChooseFile = [file](const QString&) { return file; };
        ASSERT_TRUE(dlg.FileButtonClick());
        ShowActive(&dlg);
    }
    // Asks the dialog for its rows on each call, since a new ItemsPerLine value or another file
    // changes them. The EXPECT only records a bad index; at() then throws instead of reading past
    // the end.
    QComboBox* Row(int i) {
        const auto rows = dlg.MappingRows();
        EXPECT_LT(i, static_cast<int>(rows.size()));
        return rows.at(static_cast<size_t>(i));
    }
    void Type(QComboBox* combo, const QString& text) {
        // Selecting all first makes the typed keys replace the old target instead of adding to it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), text);
    }
    void Ok() { QTest::mouseClick(Child<QPushButton>(&dlg, "OKButton"), Qt::LeftButton); }
    // The list must exist: the pointer from FindDataList is used without a check, so test for
    // nullptr first where that is in doubt.
    static Items ItemsOf(const char* name) { return FindDataList(name)->Items(); }

    TScratchFolder dir;
    TDataListImportDlg dlg;
    QStringList errors, infos, questions, edited;
    QList<int> contexts;
};

TEST_F(ImportDlgTest, MultipleListsIntoExistingAndNewLists) {
    // Made before the file is chosen, so that the rows' combo boxes offer it. Its 7 also shows
    // that an import appends rather than replaces.
    NewDataList("Scores")->Items() = {7};
    Choose(Text("t.txt", "1,2,3\r\n4,5,6\r\n"));
    EXPECT_EQ(dlg.windowTitle(), "Data List Import");
    EXPECT_EQ(Child<QComboBox>(&dlg, "FormatCombo")->currentText(), "Delimited text");
    // Three items per line deal the numbers out by column: row 0 gets 1 and 4, row 1 gets 2 and 5,
    // row 2 gets 3 and 6. Row 1 has no target, so 2 and 5 go nowhere.
    Child<QSpinBox>(&dlg, "ItemsPerLine")->setValue(3);
    ASSERT_EQ(dlg.MappingRows().size(), 3u);
    EXPECT_EQ(Row(0)->count(), 1) << "every list name to choose from";
    Type(Row(0), "sCORES");  // any letter case
    // The spaces around the name are dropped; the new list is found as plain Heights.
    Type(Row(2), " Heights ");
    Ok();
    EXPECT_EQ(infos, QStringList{"Data List Import: Import completed successfully"});
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(ItemsOf("Scores"), (Items{7, 1, 4}));
    EXPECT_EQ(ItemsOf("Heights"), (Items{3, 6})) << "a new list from the typed name";
    EXPECT_EQ(DataListCount(), 2) << "the empty row is skipped";
    EXPECT_EQ(Row(0)->currentText(), "Scores") << "the target's item is selected";
}

TEST_F(ImportDlgTest, OneListTakesEveryNumber) {
    // Mixes a space and a comma as separators and has no line break at the end; all four numbers
    // must still arrive, in reading order.
    Choose(Text("one.txt", "1 2\r\n3,4"));
    Click(Child<QRadioButton>(&dlg, "OneList"));
    EXPECT_EQ(Child<QStackedWidget>(&dlg, "Notebook")->currentWidget()->objectName(), "AllItems");
    // No target yet: the refusal keeps the dialog open, so the same dialog can be completed and
    // accepted below.
    Ok();
    EXPECT_EQ(errors, QStringList{"You must choose a data list to be imported into."});
    EXPECT_EQ(contexts, QList<int>{22});
    EXPECT_TRUE(dlg.isVisible());
    Type(Child<QComboBox>(&dlg, "AllItemsCombo"), "All");
    Ok();
    EXPECT_EQ(ItemsOf("All"), (Items{1, 2, 3, 4}));
}

TEST_F(ImportDlgTest, AnInvalidNameKeepsTheDialogOpen) {
    Choose(Text("t.txt", "1,2\r\n"));
    Child<QSpinBox>(&dlg, "ItemsPerLine")->setValue(2);
    Type(Row(0), "First");
    // Row 0 is handled before this name is refused, so First already exists by then. It stays
    // empty because no number is imported.
    Type(Row(1), "2nd");
    Ok();
    EXPECT_EQ(errors, QStringList{"List names must begin with a letter or underscore."});
    EXPECT_EQ(contexts, QList<int>{12});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(Row(1)->hasFocus());
    ASSERT_NE(FindDataList("First"), nullptr) << "lists made for earlier rows stay";
    EXPECT_EQ(ItemsOf("First"), Items{});
}

TEST_F(ImportDlgTest, AFailedReadLeavesNothingAndOffersTheEditor) {
    NewDataList("A")->Items() = {9};
    const QString file = Text("bad.txt", "1,2\r\n3,4\r\n5,x\r\n");
    Choose(file);
    Child<QSpinBox>(&dlg, "ItemsPerLine")->setValue(2);
    Type(Row(0), "A");
    Type(Row(1), "B");
    Ok();
    EXPECT_EQ(questions, QStringList{"Invalid number in file " + file +
                                     " at line 3, position 3.  Would you like to open the file in "
                                     "Notepad?"});
    EXPECT_EQ(edited, QStringList{file});
    EXPECT_TRUE(dlg.NotepadStarted);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(infos.isEmpty());
    EXPECT_EQ(ItemsOf("A"), (Items{9}));
    // The roll-back takes back numbers, not lists: B was made for this import and stays, empty,
    // while A is back to its 9.
    EXPECT_EQ(ItemsOf("B"), Items{});

    ShowActive(&dlg);
    EXPECT_FALSE(dlg.NotepadStarted) << "each import starts afresh";
}

TEST_F(ImportDlgTest, StatusFileOnlyTheListsWithATarget) {
    NewDataList("Target")->Items() = {-1};
    Choose(Status("s.qvs", {{"A", {1, 2}}, {"B", {3, 4}}, {"C", {5}}}));
    EXPECT_EQ(Child<QComboBox>(&dlg, "FormatCombo")->currentText(), "Quorvane status file");
    EXPECT_EQ(dlg.StatusListNames, QStringList({"A", "B", "C"}));
    // The dialog is already shown here, so false means that the status format hides the control,
    // not that its window is still closed.
    EXPECT_FALSE(Child<QSpinBox>(&dlg, "ItemsPerLine")->isVisible());
    EXPECT_FALSE(Child<QRadioButton>(&dlg, "OneList")->isVisible());
    ASSERT_EQ(dlg.MappingRows().size(), 3u);
    // Only the middle list gets a target: 3 and 4 are added behind the -1, and the count of one
    // list below shows that A and C were not created.
    Type(Row(1), "target");
    Ok();
    EXPECT_EQ(infos.size(), 1);
    EXPECT_EQ(ItemsOf("Target"), (Items{-1, 3, 4}));
    EXPECT_EQ(DataListCount(), 1);
}

// The header strings are built with explicit lengths because they contain zero bytes, at which a
// plain conversion from a literal would stop.
TEST_F(ImportDlgTest, FormatSniffingAndStatusFileMessages) {
    // A text file that starts with the header string is taken for a status file.
    const std::string header =
        std::string("\x14\x00", 2) + status_format::kHeader + std::string("\0\x01\0\0\0", 5);
    dlg.ChooseFile = [&](const QString&) { return Text("looks.txt", header); };
    dlg.FileButtonClick();
    EXPECT_EQ(errors.size(), 1) << "header, version and reserved word alone hold no lists";
    EXPECT_EQ(errors.value(0), "The status file\" " +
                                   QString::fromStdString((dir / "looks.txt").string()) +
                                   "\" has no data lists in it.");
    EXPECT_EQ(dlg.Format(), TDataListImportDlg::kDelimitedText) << "back to delimited text";

    const QString lists = Status("l.qvs", {{"P", {1}}});
    dlg.ChooseFile = [&](const QString&) { return lists; };
    dlg.FileButtonClick();
    EXPECT_EQ(dlg.Format(), TDataListImportDlg::kStatusFile);
    // Still the one error from the first file: a status file with a list in it is accepted
    // silently.
    EXPECT_EQ(errors.size(), 1);

    // Choosing the format by hand checks the file.
    const QString text = Text("plain.txt", "1,2");
    dlg.ChooseFile = [&](const QString&) { return text; };
    dlg.FileButtonClick();
    EXPECT_EQ(dlg.Format(), TDataListImportDlg::kDelimitedText);
    Child<QComboBox>(&dlg, "FormatCombo")->setCurrentIndex(TDataListImportDlg::kStatusFile);
    // Setting the index from code does not emit the combo box's activated signal as a user's
    // choice would, so the handler is called directly.
    dlg.FormatComboChange();
    // value() gives an empty string when there is no second error, so a missing message fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(errors.value(1), "\"" + text + "\" is not a Quorvane status file");
    EXPECT_EQ(dlg.Format(), TDataListImportDlg::kDelimitedText);
}

TEST_F(ImportDlgTest, TheCommandStartsWithTheFile) {
    // An empty name stands for a cancelled file choice; the command then returns false without
    // opening the dialog.
    dlg.ChooseFile = [](const QString&) { return QString(); };
    EXPECT_FALSE(dlg.Import1Click());
    const QString file = Text("c.txt", "5\r\n6\r\n");
    dlg.ChooseFile = [&](const QString&) { return file; };
    // Import1Click runs the dialog modally and returns only when it closes, so the typing and the
    // OK must be queued beforehand; the timer fires inside the modal loop.
    QTimer::singleShot(0, [this] {
        ASSERT_EQ(QApplication::activeModalWidget(), &dlg);
        Type(Row(0), "Cmd");
        Ok();
    });
    EXPECT_TRUE(dlg.Import1Click());
    EXPECT_EQ(ItemsOf("Cmd"), (Items{5, 6}));
    EXPECT_EQ(Child<QPushButton>(&dlg, "FileButton")->text(), file);
}

}  // namespace
