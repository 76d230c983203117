// TDataEntryDlg: the grid's cells and moves, typing into the entry field, the list and item
// buttons, and the texts the cells show, driven as a user would through the controls' names.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "cell_text.h"
#include "data_entry_dlg.h"
#include "data_grid.h"
#include "data_list.h"
#include "expr_settings.h"
#include "gui_helpers.h"

namespace {

using Items = std::vector<Real>;

// Opens the data entry dialog over named lists, clicks cells and sends keys, then reads the lists,
// the current cell and the status line. Recorders stand in for the message boxes, the beep and the
// delete hook, so no test blocks on a modal box and the texts can be checked. Cells are (column,
// row) pairs: column 1 is the first list and row 1 its first item, with the headers in row 0. The
// lists belong to the whole process rather than to the dialog, so they are deleted after each
// test. The last test needs no dialog and checks only how cell texts are fitted to a width.
class DataEntryDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set anew for each test, so that no test depends on the settings another one left behind.
        ApplyExprSettings({false, -1});
        // A test picks the branch to take by setting answerYes before it presses a button that
        // asks.
        dlg.ConfirmBox = [this](const QString& message, int context) {
            asked << message;
            EXPECT_EQ(context, 12);
            return answerYes;
        };
        dlg.ErrorHelpBox = [this](const QString& message, int context) {
            errors << message;
            EXPECT_EQ(context, 12);
        };
        dlg.Beep = [this] { ++beeps; };
        // Records the name and not the pointer, which is of no use once the list is deleted.
        dlg.OnDeleteList = [this](TDataList* list) { deleted.push_back(list->Name()); };
    }
    // The fixture's members are destroyed after TearDown, so the lists go while the dialog still
    // exists.
    void TearDown() override { DeleteAllDataLists(); }

    // The lists exist before the dialog is shown, as when the user opens it.
    void Open(const std::vector<std::pair<std::string, Items>>& lists) {
        for (const auto& [name, items] : lists) NewDataList(name)->Items() = items;
        ShowActive(&dlg);
    }
    // Controls are looked up by object name, so renaming one in the dialog breaks these tests even
    // if its behaviour is unchanged.
    TNumberEdit* Entry() { return Child<TNumberEdit>(&dlg, "EntryField"); }
    TDataGrid* Grid() { return Child<TDataGrid>(&dlg, "DataGrid"); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(&dlg, name); }
    void Press(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    // Keys that move the grid's current cell are also sent to the entry field, not to the grid.
    void Key(int key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(Entry(), static_cast<Qt::Key>(key), mods);
    }
    // Types text over the entry field's text and presses Enter.
    void Enter(const QString& text) {
        Entry()->selectAll();
        QTest::keyClicks(Entry(), text);
        Key(Qt::Key_Return);
    }
    // In a Qt table the viewport receives the mouse events, not the table widget around it, so the
    // click goes there, at a point taken from CellRect.
    void ClickCell(int col, int row) {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                          Grid()->CellRect(col, row).center());
    }
    std::pair<int, int> Cell() { return {Grid()->Col(), Grid()->Row()}; }
    // Returns a copy, which later edits do not change. The name must belong to an existing list,
    // as the result of FindDataList is used unchecked.
    static Items ItemsOf(const char* name) { return FindDataList(name)->Items(); }
    QString Status() { return Child<QLabel>(&dlg, "StatusLine")->text(); }

    TDataEntryDlg dlg;
    QStringList asked, errors;
    std::vector<std::string> deleted;
    bool answerYes = true;
    int beeps = 0;
};

TEST_F(DataEntryDlgTest, WithoutListsOnlyAddListCloseAndHelp) {
    Open({});
    EXPECT_EQ(Child<QLabel>(&dlg, "Panel1")->text(), "(No Lists)");
    for (const char* hidden : {"DataGrid", "EntryField", "InsertItemButton", "DeleteItemButton",
                               "InsertRowButton", "DeleteRowButton"})
        EXPECT_FALSE(Child<QWidget>(&dlg, hidden)->isVisible()) << hidden;
    EXPECT_FALSE(Button("DeleteListButton")->isEnabled());
    EXPECT_FALSE(Button("RenameListButton")->isEnabled());
    EXPECT_TRUE(Button("AddListButton")->isEnabled());
    EXPECT_EQ(Button("OKBtn")->text(), "Close");
    // The button must not exist at all, not merely be hidden. Edits reach the lists while the
    // dialog is still open, as the other tests show, so there is nothing left for Cancel to hold
    // back.
    EXPECT_EQ(dlg.findChild<QPushButton*>("CancelBtn"), nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Edit Data");

    Press("AddListButton");
    ASSERT_EQ(DataListCount(), 1);
    EXPECT_EQ(DataListAt(0)->Name(), "List1");
    EXPECT_TRUE(Grid()->isVisible());
    EXPECT_TRUE(Entry()->hasFocus());
    EXPECT_EQ(Cell(), std::make_pair(1, 1));
}

TEST_F(DataEntryDlgTest, AddListSkipsNamesInUseAndRestartsWhenNoneAreLeft) {
    // "list2" differs in case from the generated "List2" but still counts as taken, so the first
    // free name is List3.
    Open({{"List1", {}}, {"list2", {}}});
    Press("AddListButton");
    EXPECT_EQ(DataListAt(2)->Name(), "List3");
    EXPECT_EQ(Cell(), std::make_pair(3, 1)) << "row 1 of the new column";
    for (int i = 0; i < 3; ++i) Press("DeleteListButton");
    EXPECT_EQ(DataListCount(), 0);
    // With the counter back at 0 the next name is List1 again, not List4.
    EXPECT_EQ(dlg.ListCounter, 0);
    Press("AddListButton");
    EXPECT_EQ(DataListAt(0)->Name(), "List1");
}

TEST_F(DataEntryDlgTest, TypingIntoTheNewItemSlotAppends) {
    Open({{"A", {}}});
    Enter("2*3");
    Enter("sqrt(4)");
    EXPECT_EQ(ItemsOf("A"), (Items{6, 2}));
    // Each Enter stored an item and moved one row down: 6 is in row 1, 2 in row 2, and the slot is
    // now row 3.
    EXPECT_EQ(Cell(), std::make_pair(1, 3)) << "the list's new new-item slot";
    EXPECT_EQ(Entry()->text(), "");

    // Down on the last item goes to the slot; Down there with a value appends it.
    ClickCell(1, 2);
    Key(Qt::Key_Down);
    EXPECT_EQ(Cell(), std::make_pair(1, 3));
    QTest::keyClicks(Entry(), "7");
    Key(Qt::Key_Down);
    EXPECT_EQ(ItemsOf("A"), (Items{6, 2, 7}));
    EXPECT_EQ(Cell(), std::make_pair(1, 4));
    Key(Qt::Key_Down);
    EXPECT_EQ(ItemsOf("A"), (Items{6, 2, 7})) << "an empty slot adds nothing";

    // Changing an item in place.
    ClickCell(1, 1);
    Enter("-1");
    EXPECT_EQ(ItemsOf("A"), (Items{-1, 2, 7}));
    // Enter moves on to the next row after changing an existing item too, not only after an
    // append.
    EXPECT_EQ(Cell(), std::make_pair(1, 2));
}

TEST_F(DataEntryDlgTest, EmptyingACellDeletesItsItem) {
    Open({{"A", {1, 2, 3}}});
    ClickCell(1, 2);
    Entry()->selectAll();
    Key(Qt::Key_Backspace);
    // Choosing another cell makes the dialog take in the emptied field first: the 2 goes, and the
    // 3 moves up to row 2.
    ClickCell(1, 1);
    EXPECT_EQ(ItemsOf("A"), (Items{1, 3}));
    EXPECT_EQ(Cell(), std::make_pair(1, 1));

    // Delete with an empty field, and Ctrl+Delete with text, delete at once.
    Entry()->clear();
    Key(Qt::Key_Delete);
    EXPECT_EQ(ItemsOf("A"), (Items{3}));
    // The 3 has moved up into the current cell, so the field has text again, and Ctrl is needed to
    // aim Delete at the item instead of the text.
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ItemsOf("A"), (Items{}));
    EXPECT_EQ(Cell(), std::make_pair(1, 1));
}

TEST_F(DataEntryDlgTest, CellsBelowTheSlotCannotBeChosen) {
    Open({{"A", {1, 2, 3}}, {"B", {10}}});
    // B has one item in row 1 and its slot in row 2, so row 3 is out of reach and the current cell
    // stays where it was.
    ClickCell(2, 3);
    EXPECT_EQ(Cell(), std::make_pair(1, 1));
    ClickCell(2, 2);
    EXPECT_EQ(Cell(), std::make_pair(2, 2)) << "B's new-item slot";
    EXPECT_EQ(Grid()->RowCount(), 5) << "headers, three items and one empty row";
    // Two lists plus column 0, which belongs to no list.
    EXPECT_EQ(Grid()->ColCount(), 3);
}

TEST_F(DataEntryDlgTest, LeftAndRightChangeColumnsAtTheEndsOrWithCtrl) {
    Open({{"A", {1.5L, 2}}, {"B", {10, 20}}, {"C", {}}});
    ClickCell(2, 2);
    ASSERT_EQ(Entry()->text(), "20");
    ASSERT_TRUE(Entry()->hasSelectedText());
    Key(Qt::Key_Right);
    EXPECT_EQ(Cell(), std::make_pair(2, 2)) << "a selected value's caret is at its start";
    // The caret stands between the 2 and the 0. The first Left only takes it to position 0; the
    // second has no text left to cross and changes the column.
    Entry()->setCursorPosition(1);
    Key(Qt::Key_Left);
    EXPECT_EQ(Cell(), std::make_pair(2, 2)) << "the caret moved instead";
    EXPECT_EQ(Entry()->cursorPosition(), 0);
    Key(Qt::Key_Left);
    EXPECT_EQ(Cell(), std::make_pair(1, 2));
    Key(Qt::Key_Left);
    EXPECT_EQ(Cell(), std::make_pair(1, 2)) << "no list before the first";
    // At position 0 of "2" a plain Right would still have text to cross. Ctrl changes the column
    // wherever the caret is.
    Entry()->setCursorPosition(0);
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Cell(), std::make_pair(2, 2));
    Entry()->setCursorPosition(0);
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Cell(), std::make_pair(3, 1)) << "C is empty: its new-item slot";
    Key(Qt::Key_Left, Qt::ControlModifier);
    Key(Qt::Key_Up);
    EXPECT_EQ(Cell(), std::make_pair(2, 1)) << "up keeps the column";
    // Row 1 is the top item row, so another Up has nowhere to go.
    Key(Qt::Key_Up);
    EXPECT_EQ(Cell(), std::make_pair(2, 1));
}

TEST_F(DataEntryDlgTest, InvalidEntriesStayWithTheirErrorInTheStatusLine) {
    Open({{"A", {1}}, {"B", {2, 3}}});
    struct Case {
        const char* text;
        const char* status;
    } cases[] = {
        {"x+1", "Expressions with X are not allowed here"},
        {"(1,2)", "Entry must be a number"},  // a list, refused at position 1
        {"B", "Entry must be a number"},      // a list of two items
        {"2+", nullptr},
    };
    for (const Case& c : cases) {
        // A refused entry keeps the current cell at (1, 1), so each round starts there and types
        // over the text the previous one left.
        ClickCell(1, 1);
        Entry()->selectAll();
        QTest::keyClicks(Entry(), c.text);
        // Taken just before the click that leaves the cell, so that only the beep of this refusal
        // is counted.
        const int before = beeps;
        // Row 2 is A's new-item slot, a cell that may be chosen, so nothing but the invalid entry
        // can hold the current cell back.
        ClickCell(1, 2);
        EXPECT_EQ(Cell(), std::make_pair(1, 1)) << c.text;
        EXPECT_EQ(beeps, before + 1) << c.text;
        // A null status leaves the message open; for "2+" only the beep, the caret and the
        // unchanged cell are checked.
        if (c.status) {
            EXPECT_EQ(Status(), c.status) << c.text;
        }
        EXPECT_FALSE(Entry()->hasSelectedText());
        // ErrorPos counts characters from 1 and the caret from 0: an error at position 1 puts the
        // caret at 0, before the first character.
        EXPECT_EQ(Entry()->cursorPosition(), Entry()->ErrorPos() - 1) << c.text;
        if (c.status && std::string(c.status) == "Entry must be a number") {
            EXPECT_EQ(Entry()->ErrorPos(), 1);
        }
        EXPECT_TRUE(errors.isEmpty()) << "never a message box";
    }
    EXPECT_EQ(ItemsOf("A"), (Items{1}));
}

TEST_F(DataEntryDlgTest, DeleteListAsksAndTheWidthsFollowTheirLists) {
    Open({{"A", {1}}, {"B", {2}}, {"C", {3}}});
    QHeaderView* header = Grid()->horizontalHeader();
    // Header sections count from 0 and grid columns from 1, so section 1 is column 2, list B.
    // Three different widths show which list each one stays with.
    header->resizeSection(0, 50);
    header->resizeSection(1, 90);
    header->resizeSection(2, 130);
    ClickCell(2, 1);
    answerYes = false;
    Press("DeleteListButton");
    EXPECT_EQ(DataListCount(), 3);
    answerYes = true;
    Press("DeleteListButton");
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1], "Are you sure you want to delete the list \"B?\"");
    // A single entry: the deletion that was declined did not reach the hook.
    EXPECT_EQ(deleted, std::vector<std::string>{"B"});
    ASSERT_EQ(DataListCount(), 2);
    EXPECT_EQ(header->sectionSize(0), 50);
    EXPECT_EQ(header->sectionSize(1), 130) << "C keeps its width";
    // The column number stays, so the current cell is now in C, which moved into B's place.
    EXPECT_EQ(Cell(), std::make_pair(2, 1));
    EXPECT_TRUE(Entry()->hasFocus());

    Press("DeleteListButton");  // the last column: the current cell goes to the new last one
    EXPECT_EQ(Cell(), std::make_pair(1, 1));
}

TEST_F(DataEntryDlgTest, RenameRefusesInvalidNamesAndAsksAgain) {
    Open({{"List1", {}}, {"Other", {}}});
    // The first two answers are refused and lead to another prompt; the third is accepted without
    // its outer blanks. takeFirst needs one answer for each prompt, so a further prompt would find
    // the list empty.
    QStringList answers = {"list1", "2go", "  Fine  "};
    QStringList defaults;
    // text works both ways: it arrives holding the suggested name and leaves holding the answer.
    dlg.InputBox = [&](const QString& caption, const QString& prompt, QString& text) {
        EXPECT_EQ(caption, "Rename list");
        EXPECT_EQ(prompt, "Enter new name");
        defaults << text;
        text = answers.takeFirst();
        return true;
    };
    Press("RenameListButton");
    EXPECT_EQ(errors, QStringList({"There is already a list, variable or function named "
                                   "\"list1\".",
                                   "List names must begin with a letter or underscore."}));
    EXPECT_EQ(defaults.first(), "List1");
    EXPECT_EQ(DataListAt(0)->Name(), "Fine");
    // The model counts lists from 0, so section 0 is the renamed first list.
    EXPECT_EQ(Grid()->model()->headerData(0, Qt::Horizontal).toString(), "Fine");

    // The same name, or Cancel, leaves it.
    dlg.InputBox = [](const QString&, const QString&, QString&) { return false; };
    Press("RenameListButton");
    EXPECT_EQ(DataListAt(0)->Name(), "Fine");
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(DataEntryDlgTest, RowAndItemButtons) {
    Open({{"Short", {1, 2, 3}}, {"Four", {1, 2, 3, 4}}, {"Long", {1, 2, 3, 4, 5, 6}}});
    ClickCell(3, 5);
    // Row 5 means something different for each list. Long has an item there and gets a 0 before
    // it; for Four, with four items, it is the new-item slot, so the 0 is appended; Short's slot
    // is row 4, so it is left alone.
    Press("InsertRowButton");
    EXPECT_EQ(ItemsOf("Short"), (Items{1, 2, 3}));
    EXPECT_EQ(ItemsOf("Four"), (Items{1, 2, 3, 4, 0}));
    EXPECT_EQ(ItemsOf("Long"), (Items{1, 2, 3, 4, 0, 5, 6}));
    Press("DeleteRowButton");
    EXPECT_EQ(ItemsOf("Four"), (Items{1, 2, 3, 4}));
    EXPECT_EQ(ItemsOf("Long"), (Items{1, 2, 3, 4, 5, 6}));

    ClickCell(1, 2);
    Press("InsertItemButton");
    EXPECT_EQ(ItemsOf("Short"), (Items{1, 0, 2, 3}));
    // The current cell stays on the inserted 0, so DeleteItemButton takes out that very item and
    // restores the list.
    EXPECT_EQ(Entry()->text(), "0");
    Press("DeleteItemButton");
    EXPECT_EQ(ItemsOf("Short"), (Items{1, 2, 3}));
    ClickCell(1, 4);
    Press("InsertItemButton");  // at the new-item slot: appends
    EXPECT_EQ(ItemsOf("Short"), (Items{1, 2, 3, 0}));
}

TEST_F(DataEntryDlgTest, StatusLineShowsTheHints) {
    Open({{"A", {1}}});
    // Moving the focus alone must change the hint; no mouse is involved.
    Button("AddListButton")->setFocus();
    EXPECT_EQ(Status(), "Adds a new data list");
    Button("InsertRowButton")->setFocus();
    EXPECT_EQ(Status(), "Inserts an item in every data list at this position");
    Button("OKBtn")->setFocus();
    EXPECT_EQ(Status(), "Close the dialog box and accept changes");
}

TEST(DataCellText, EightDigitsThenDots) {
    // Widths are measured with the same font metrics the function is given, so the expected texts
    // do not depend on which font is installed.
    const QFontMetrics m(QApplication::font());
    const int wide = m.horizontalAdvance("0.333333333333333") + 1;
    EXPECT_EQ(CellNumberText(1.0L / 3, m, wide), "0.333333333333333");
    // A width exactly equal to that of the text must count as enough.
    EXPECT_EQ(CellNumberText(1.0L / 3, m, m.horizontalAdvance("0.33333333")), "0.33333333");
    // The 13 digits do not fit, so the value is rounded to eight significant digits:
    // 1.234567890123 becomes 1.2345679, with exponent 12.
    EXPECT_EQ(CellNumberText(1234567890123.0L, m, m.horizontalAdvance("1.2345679E12")),
              "1.2345679E12");
    // Too narrow even for eight digits, so the digits are cut and dots show that some are missing.
    const QString shortened = CellNumberText(1.0L / 3, m, m.horizontalAdvance("0.333..."));
    EXPECT_EQ(shortened, "0.333...");
    EXPECT_EQ(ShortenToWidth("Heights", m, 1), "H") << "only the first character is left";
    EXPECT_EQ(ShortenToWidth("AB", m, 1000), "AB");
}

}  // namespace
