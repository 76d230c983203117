// The Data menu in the main window: Edit, Import and Export with their enabled states, and a
// deleted list that the graphs stop using.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>

#include "data_entry_dlg.h"
#include "data_list.h"
#include "data_list_export_dlg.h"
#include "data_list_import_dlg.h"
#include "expr_settings.h"
#include "file_commands.h"
#include "kx_main_window.h"
#include "messages.h"
#include "scatter_plot.h"
#include "scratch_folder.h"

namespace {

// Gives each test its own main window, with message boxes answered by the hook so that none waits
// for a user. Data lists and expression settings live outside the window, which is why TearDown
// resets them separately.
class DataMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        SetMessageHook([this](const QString& caption, const QString& text) {
            shown << caption + ": " + text;
            // Yes to deleting a list, No to saving the work first.
            return text.startsWith("Save") ? QMessageBox::No : QMessageBox::Yes;
        });
        window = std::make_unique<TKxMainWindow>(QStringList{});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // The window goes first, because its scatter plots hold plain pointers to the data lists
        // deleted two lines below. The hook captures this fixture, so it has to be removed before
        // the fixture dies.
        window.reset();
        SetMessageHook(nullptr);
        DeleteAllDataLists();
        ApplyExprSettings(ExprSettings{});
    }
    // Triggers the menu item; user() acts in the modal dialog it opens.
    void Run(QAction* item, std::function<void(QWidget* dialog)> user) {
        // The timer is queued before the trigger, since trigger() returns only once the modal
        // dialog has closed. The dialog's own event loop fires it. For the same reason user() has
        // to end by pressing a button that closes the dialog.
        QTimer::singleShot(0, [user] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            user(dialog);
        });
        item->trigger();
    }
    // The name must belong to a push button inside the dialog, as findChild gives null for
    // anything else.
    static void Press(QWidget* dialog, const char* name) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    void EnterGraph(const QString& text) {
        auto* func = window->findChild<QLineEdit*>("FuncEntryField");
        func->setFocus();
        func->setText(text);
        QTest::keyClick(func, Qt::Key_Return);
    }

    std::unique_ptr<TKxMainWindow> window;
    // Every message as "caption: text", in order of appearance. Comparing the whole list also
    // catches a message nobody expected.
    QStringList shown;
};

TEST_F(DataMenu, ItemsAndTheirStates) {
    const TMainMenu& m = window->Menu();
    EXPECT_TRUE(m.Edit2->isEnabled());
    EXPECT_TRUE(m.Import1->isEnabled());
    EXPECT_FALSE(m.Export1->isEnabled()) << "no data list yet";
    EXPECT_EQ(m.Edit2->statusTip(), "Create, delete, and/or change data lists");
    EXPECT_NE(window->findChild<TDataEntryDlg*>("DataEntryDlg"), nullptr);
    EXPECT_NE(window->findChild<TDataListImportDlg*>("DataListImportDlg"), nullptr);
    EXPECT_NE(window->findChild<TDataListExportDlg*>("DataListExportDlg"), nullptr);

    Run(m.Edit2, [](QWidget* dlg) {
        EXPECT_EQ(dlg->objectName(), "DataEntryDlg");
        Press(dlg, "AddListButton");
        Press(dlg, "OKBtn");
    });
    EXPECT_TRUE(m.Export1->isEnabled()) << "the menus follow the dialog";
    // CanDiscard() is true here because the hook answers No to the question about saving, which
    // lets the new list be thrown away.
    EXPECT_TRUE(window->FileCommands()->CanDiscard());
    EXPECT_EQ(shown, QStringList{"Confirm: Save changes to Untitled?"})
        << "a new list counts as a change";
}

TEST_F(DataMenu, DeletingAListReparsesTheGraphsAndDropsItsScatterPlots) {
    TDataList* l1 = NewDataList("L1");
    l1->Items() = {1, 2};
    TDataList* l2 = NewDataList("L2");
    l2->Items() = {3, 4};
    // Two plots are made, L1 against L2 and L2 against L2, so that only the first one refers to
    // the list deleted later.
    for (auto [x, y] : {std::pair{l1, l2}, {l2, l2}}) {
        auto plot = std::make_unique<TScatterPlot>();
        plot->XList = x;
        plot->YList = y;
        plot->UpdateIndexes();
        window->Work().ScatterPlots.push_back({"P", std::move(plot)});
    }
    EnterGraph("L1*2");
    TGraphInfo* graph = window->Entry()->Model()->Graph(0);
    // An ErrorPos of -1 means the expression parsed. Checking it now ties the error found further
    // down to the deletion.
    ASSERT_EQ(graph->ErrorPos, -1) << graph->ErrorText;
    Run(window->Menu().Edit2, [](QWidget* dlg) {
        // No list is picked before the button is pressed: the dialog opens with L1 selected, as
        // the question checked below confirms.
        Press(dlg, "DeleteListButton");
        Press(dlg, "OKBtn");
    });
    EXPECT_EQ(shown.value(0), "Confirm: Are you sure you want to delete the list \"L1?\"");
    EXPECT_EQ(DataListCount(), 1);
    EXPECT_NE(graph->ErrorPos, -1) << "the name no longer resolves";
    EXPECT_EQ(graph->Expr, nullptr);
    ASSERT_EQ(window->Work().ScatterPlots.size(), 1u) << "only the plot of L2 against L2 stays";
    // Only the address of l2 is compared. l1 points to a deleted list from here on and must not be
    // dereferenced.
    EXPECT_EQ(window->Work().ScatterPlots[0].Plot->XList, l2);
}

TEST_F(DataMenu, ImportThenExport) {
    TScratchFolder dir;
    const QString in = QString::fromStdString((dir / "in.txt").string());
    const QString out = QString::fromStdString((dir / "out.txt").string());
    {
        // Binary mode keeps the \r\n line ends exactly as written on every platform; the reading
        // side further down uses "rb" for the same reason.
        std::FILE* f = std::fopen(in.toLocal8Bit().constData(), "wb");
        std::fputs("1,2\r\n3,4\r\n", f);
        std::fclose(f);
    }
    auto* importDlg = window->findChild<TDataListImportDlg*>("DataListImportDlg");
    // Stands in for the file picker, which would otherwise wait for a user. It captures the path
    // by reference, so the path must outlive the dialog run.
    importDlg->ChooseFile = [&](const QString&) { return in; };
    Run(window->Menu().Import1, [](QWidget* dlg) {
        auto* rows = dlg->findChild<QComboBox*>("MappingCombo0");
        ASSERT_NE(rows, nullptr);
        rows->lineEdit()->setText("Imported");
        Press(dlg, "OKButton");
    });
    EXPECT_EQ(shown, QStringList{"Data List Import: Import completed successfully"});
    ASSERT_NE(FindDataList("Imported"), nullptr);
    // The file's rows are 1,2 and 3,4. Only the first column was given a name, so the list holds
    // the first number of each row: 1 and 3.
    EXPECT_EQ(FindDataList("Imported")->Items(), (std::vector<Real>{1, 3}));
    EXPECT_TRUE(window->Menu().Export1->isEnabled());

    auto* exportDlg = window->findChild<TDataListExportDlg*>("DataListExportDlg");
    exportDlg->ChooseFile = [&](const QString&) { return out; };
    Run(window->Menu().Export1, [](QWidget* dlg) {
        Press(dlg, "IncAllBtn");
        Press(dlg, "OKBtn");
    });
    std::FILE* f = std::fopen(out.toLocal8Bit().constData(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[64] = {};
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    // The string is built from the n bytes read, 6 if all is right, so surplus output would fail
    // the comparison too.
    EXPECT_EQ(std::string(buf, n), "1\r\n3\r\n");
}

}  // namespace
