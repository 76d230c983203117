// TDataListExportDlg: moving lists between the two boxes, the delimiter choice, its refusals,
// and the file it writes, driven through the controls' names.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "data_list.h"
#include "data_list_export_dlg.h"
#include "gui_helpers.h"
#include "scratch_folder.h"

namespace {

// Runs the export dialog over three lists of different lengths, moves them between the source and
// destination boxes, presses OK and compares the written file byte for byte. The fixture shows the
// dialog before each test, and each showing starts with every list back in the source box, so a
// test that exports twice has to choose its lists again. A refused choice keeps the dialog open; a
// failed write closes it and leaves a message in errors. The lists belong to the whole process and
// are deleted after each test.
class ExportDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With 3, 2 and 1 items the columns end in different rows, which brings out the empty
        // fields. The value of C shows the exponent form, 1E-5.
        NewDataList("A")->Items() = {1, 2, 3};
        NewDataList("B")->Items() = {10, 20};
        NewDataList("C")->Items() = {0.00001L};
        dlg.ErrorHelpBox = [this](const QString& message, int context) {
            errors << message;
            EXPECT_EQ(context, 23);
        };
        // Setting the name here lets the tests press OK without going through the file dialog.
        dlg.SetFileName(QString::fromStdString((dir / "out.txt").string()));
        ShowActive(&dlg);
    }
    void TearDown() override { DeleteAllDataLists(); }

    QListWidget* Src() { return Child<QListWidget>(&dlg, "SrcList"); }
    QListWidget* Dst() { return Child<QListWidget>(&dlg, "DstList"); }
    void Press(const char* name) {
        QTest::mouseClick(Child<QPushButton>(&dlg, name), Qt::LeftButton);
    }
    static QStringList Names(QListWidget* list) {
        QStringList names;
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        return names;
    }
    // Selects the named items of a box and nothing else.
    static void Select(QListWidget* list, const QStringList& names) {
        list->clearSelection();
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(names.contains(list->item(i)->text()));
    }
    // Selects just this one list, so successive calls fix the order in the destination box, which
    // is also the column order of the file.
    void Include(const QString& name) {
        Select(Src(), {name});
        Press("IncludeBtn");
    }
    // Reads the raw bytes, so the \r\n line ends are part of every comparison.
    std::string Written() { return ReadBytes(dir / "out.txt"); }

    TScratchFolder dir;
    TDataListExportDlg dlg;
    QStringList errors;
};

TEST_F(ExportDlgTest, WritesTheChosenListsInTheirOrder) {
    EXPECT_EQ(dlg.windowTitle(), "Data List Export");
    EXPECT_EQ(Names(Src()), QStringList({"A", "B", "C"}));
    Include("B");
    Include("A");
    EXPECT_EQ(Names(Dst()), QStringList({"B", "A"}));
    Child<QCheckBox>(&dlg, "IncludeNames")->setChecked(true);
    Press("OKBtn");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(errors.isEmpty());
    // There are as many rows as the longest chosen list has items. B ends after two, so the third
    // row starts with an empty field before A's 3.
    EXPECT_EQ(Written(), "B,A\r\n10,1\r\n20,2\r\n,3\r\n");
}

TEST_F(ExportDlgTest, DelimitersAndTheirRefusals) {
    auto* other = Child<QRadioButton>(&dlg, "OtherDelimButton");
    auto* otherEdit = Child<QLineEdit>(&dlg, "OtherDelimEdit");
    Press("OKBtn");
    EXPECT_EQ(errors, QStringList{"You must select one or more data lists to export"});
    EXPECT_TRUE(dlg.isVisible());

    Include("A");
    Include("B");
    EXPECT_FALSE(otherEdit->isEnabled());
    Click(other);
    EXPECT_TRUE(otherEdit->isEnabled());
    Press("OKBtn");
    EXPECT_EQ(errors.last(), "You must choose a delimiter");
    EXPECT_TRUE(otherEdit->hasFocus());
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClicks(otherEdit, ";x");
    EXPECT_EQ(otherEdit->text(), ";") << "one character at most";
    Press("OKBtn");
    // Here the shorter list comes last, and its delimiter is still written: the third row is "3;"
    // and not "3".
    EXPECT_EQ(Written(), "1;10\r\n2;20\r\n3;\r\n");

    // The successful export closed the dialog. Showing it again empties the destination box, so
    // both lists must be included once more.
    ShowActive(&dlg);
    Include("A");
    Include("B");
    Click(Child<QRadioButton>(&dlg, "TabButton"));
    EXPECT_FALSE(otherEdit->isEnabled());
    Press("OKBtn");
    EXPECT_EQ(Written(), "1\t10\r\n2\t20\r\n3\t\r\n");
}

TEST_F(ExportDlgTest, ExcludedListsGoBackToTheirPlace) {
    Press("IncAllBtn");
    EXPECT_EQ(Names(Dst()), QStringList({"A", "B", "C"}));
    EXPECT_FALSE(Child<QPushButton>(&dlg, "IncludeBtn")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(&dlg, "IncAllBtn")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(&dlg, "ExcludeBtn")->isEnabled());
    // C goes back before A on purpose: if excluded lists were simply appended, the source box
    // would read C, A.
    Select(Dst(), {"C"});
    Press("ExcludeBtn");
    Select(Dst(), {"A"});
    Press("ExcludeBtn");
    EXPECT_EQ(Names(Src()), QStringList({"A", "C"})) << "collection order, not the end";
    EXPECT_EQ(Names(Dst()), QStringList({"B"}));
    EXPECT_EQ(Dst()->currentRow(), 0) << "the place of the first excluded item, within the list";
    Press("ExAllBtn");
    EXPECT_EQ(Names(Src()), QStringList({"A", "B", "C"}));
    EXPECT_FALSE(Child<QPushButton>(&dlg, "ExAllBtn")->isEnabled());

    // Several at once, top to bottom; then a new showing offers every list again.
    Select(Src(), {"A", "C"});
    Press("IncludeBtn");
    EXPECT_EQ(Names(Dst()), QStringList({"A", "C"}));
    EXPECT_EQ(Src()->currentRow(), 0);
    // Closing with lists still in the destination box checks that the next showing does not keep
    // them.
    dlg.reject();
    ShowActive(&dlg);
    EXPECT_EQ(Names(Src()), QStringList({"A", "B", "C"}));
    EXPECT_TRUE(Child<QPushButton>(&dlg, "IncludeBtn")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(&dlg, "IncAllBtn")->isEnabled());
    EXPECT_EQ(Dst()->count(), 0);
}

TEST_F(ExportDlgTest, AFileThatCannotBeWrittenKeepsTheOldOneAndSaysWhy) {
    WriteBytes(dir / "out.txt", "old");
    const auto folder = dir / "taken";
    // The target name is taken by a folder, and the folder inside it keeps it from being empty, so
    // it cannot simply be replaced by a file.
    std::filesystem::create_directories(folder / "inside");
    dlg.SetFileName(QString::fromStdString(folder.string()));
    Include("A");
    Press("OKBtn");
    ASSERT_EQ(errors.size(), 1);
    // Only the start of the message is compared, because the reason after it may differ between
    // systems.
    EXPECT_TRUE(errors[0].startsWith("Cannot write \"" + QString::fromStdString(folder.string())))
        << errors[0].toStdString();
    EXPECT_FALSE(dlg.isVisible()) << "the dialog closes once it tried";
    EXPECT_EQ(Written(), "old");
}

TEST_F(ExportDlgTest, TheCommandAsksForTheFileFirst) {
    // The fixture has already shown the dialog, but the command has to open it itself, as a modal
    // one.
    dlg.hide();
    dlg.ChooseFile = [](const QString&) { return QString(); };
    EXPECT_FALSE(dlg.ExportMenuItemClick()) << "cancelled: no dialog";
    const QString chosen = QString::fromStdString((dir / "chosen.txt").string());
    dlg.ChooseFile = [&](const QString&) { return chosen; };
    // ExportMenuItemClick does not return until the dialog closes, so the clicks must be queued
    // before the call. The timer then fires inside the dialog's own event loop, where the dialog
    // is the active modal widget.
    QTimer::singleShot(0, [this] {
        ASSERT_EQ(QApplication::activeModalWidget(), &dlg);
        Press("IncAllBtn");
        Press("OKBtn");
    });
    EXPECT_TRUE(dlg.ExportMenuItemClick());
    EXPECT_EQ(Child<QPushButton>(&dlg, "FileButton")->text(), chosen);
    // B has no third item and C only its first, so the last two rows end in empty fields: "2,20,"
    // and "3,,".
    EXPECT_EQ(ReadBytes(dir / "chosen.txt"), "1,10,1E-5\r\n2,20,\r\n3,,\r\n");
    // The next file dialog starts where this one ended.
    QString start;
    dlg.ChooseFile = [&](const QString& folder) {
        start = folder;
        return QString();
    };
    // The chooser answers with an empty name, as if cancelled; only the folder it was offered
    // matters here.
    dlg.FileButtonClick();
    EXPECT_EQ(start, QString::fromStdString(dir.Path().string()));
}

}  // namespace
