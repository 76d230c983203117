// TExpressionEvaluator: entering expressions, the history, recall and delete keys, window keys.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "expr_settings.h"
#include "expression_evaluator.h"
#include "gui_helpers.h"

namespace {

// Operates the evaluator window by key and mouse events, and reads the outcome from its entry
// field, history list and status line. Enter sends a text through the whole path: the settings
// hook is asked, the expression is evaluated, a line is added and the value lands in the entry
// field. Recall and delete then work on the selected line of that history. The expression settings
// are global, so they are reset both before and after each test.
class EvaluatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ApplyExprSettings({false, -1});
        // Returns the member as it is at the moment of the call, so a test can change settings
        // between two entries; the counter shows how often the window asked.
        eval.SettingsHook = [this] {
            ++settingsAsked;
            return settings;
        };
        ShowActive(&eval);
        edit = Child<QLineEdit>(&eval, "EditBox");
        list = Child<QListWidget>(&eval, "ListBox");
        status = Child<QLabel>(&eval, "StatusLine");
        edit->setFocus();
    }
    void TearDown() override { ApplyExprSettings({false, -1}); }

    void Enter(const QString& text) {
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QStringList Lines() const {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    // Gives the row of the selected line, or -1 when none is selected, as is the case after each
    // successful entry.
    int Selected() const {
        const auto items = list->selectedItems();
        return items.isEmpty() ? -1 : list->row(items.first());
    }

    TExpressionEvaluator eval;
    ExprSettings settings{false, -1};
    int settingsAsked = 0;
    QLineEdit* edit = nullptr;
    QListWidget* list = nullptr;
    QLabel* status = nullptr;
};

TEST_F(EvaluatorTest, EnterAddsALineAndLeavesTheValueSelected) {
    EXPECT_EQ(eval.objectName(), "ExpressionEvaluator");
    EXPECT_EQ(eval.windowTitle(), "Expression Evaluator");
    Enter("2+3");
    EXPECT_EQ(Lines(), QStringList{"2+3 = 5"});
    EXPECT_EQ(edit->text(), "5");
    EXPECT_EQ(edit->selectedText(), "5");
    EXPECT_EQ(Selected(), -1);
    // Nothing is typed in between: the value 5 left in the field is itself evaluated, which gives
    // "5 = 5" and asks for the settings a second time.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Lines(), (QStringList{"2+3 = 5", "5 = 5"}));
    EXPECT_EQ(settingsAsked, 2);
    EXPECT_TRUE(eval.isVisible()) << "Enter must not close the window";
}

TEST_F(EvaluatorTest, ValuesOfListsErrorsAndRandom) {
    Enter("(1,2)*2");
    // An error during evaluation is treated as a value: it gets a history line and stands in the
    // entry field. A parse error does neither, as the next test shows.
    Enter("1/0");
    EXPECT_EQ(edit->text(), "Division by zero");
    Enter("RANDOM");
    const QString first = edit->text();
    Enter("RANDOM");
    const QStringList lines = Lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "(1,2)*2 = (2,4)");
    EXPECT_EQ(lines[1], "1/0 = Division by zero");
    // Two entries of RANDOM must give different values, so the result may not be kept from the
    // first evaluation.
    EXPECT_NE(edit->text(), first);
}

struct ParseErrorCase {
    const char* text;
    const char* message;
    int caret;
};

TEST_F(EvaluatorTest, AParseErrorShowsItsMessageAndPutsTheCaretThere) {
    // Puts one line into the history, so that the count staying at 1 shows that parse errors add
    // none.
    Enter("1+1");
    // The caret counts from zero: 1 in "X+1" is just behind the X, and 5 in "(1,2),3" is just
    // before the second comma.
    const ParseErrorCase cases[] = {
        {"X+1", "Expressions with X are not allowed here", 1},
        {"1+*2", "No left operand", 2},
        {"(1,2),3", "Nested lists are not allowed", 5},
        {"Y", "Unrecognized element", 0},
    };
    for (const auto& c : cases) {
        Enter(c.text);
        EXPECT_EQ(status->text(), c.message) << c.text;
        EXPECT_EQ(edit->cursorPosition(), c.caret) << c.text;
        EXPECT_FALSE(edit->hasSelectedText()) << c.text;
        EXPECT_EQ(edit->text(), c.text);
        EXPECT_EQ(list->count(), 1) << c.text;
    }
    Enter("4");
    EXPECT_EQ(status->text(), "") << "a good entry clears the status line";
}

TEST_F(EvaluatorTest, BlankEntryDoesNothing) {
    Enter("   ");
    EXPECT_EQ(list->count(), 0);
    // Blank text is turned away before the settings are even asked for.
    EXPECT_EQ(settingsAsked, 0);
}

TEST_F(EvaluatorTest, DecimalsApplyToLinesAddedAfterwards) {
    Enter("1/3");
    // Only the second line shows two decimals: a line keeps the text it got when it was added.
    settings.Decimals = 2;
    Enter("1/3");
    EXPECT_EQ(Lines(), (QStringList{"1/3 = 0.333333333333333", "1/3 = 0.33"}));
}

TEST_F(EvaluatorTest, UpAndDownRecallExpressionsNotValues) {
    Enter("1+1");
    Enter("2+2");
    Enter("3+3");
    // With nothing selected, Up begins at the newest line. The three further presses ask for rows
    // 1, 0 and -1, and the last one stays at the oldest line.
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(edit->text(), "3+3");
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(edit->text(), "1+1");
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(edit->text(), "3+3");
    // Going down past the newest line clears both the selection and the entry, which leaves the
    // field ready for new text.
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(edit->text(), "");
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(Selected(), -1) << "Down with no line selected changes nothing";
}

TEST_F(EvaluatorTest, ClickingALineRecallsItsExpression) {
    Enter("6*7");
    Enter("1");
    QListWidgetItem* first = list->item(0);
    // visualItemRect is in viewport coordinates, so the click has to go to the viewport and not to
    // the list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(first).center());
    EXPECT_EQ(edit->text(), "6*7");
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(EvaluatorTest, DeleteRemovesTheSelectedLine) {
    Enter("1+1");
    Enter("2+2");
    Enter("3+3");
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);  // 2+2 selected, its text in the entry field
    ASSERT_EQ(Selected(), 1);
    // At the end of the text, where setting it leaves the cursor, Delete would have no character
    // to remove and the check would prove nothing.
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "+2") << "plain Delete edits a non-empty entry";
    EXPECT_EQ(list->count(), 3);
    // With Ctrl the key removes the line although the entry is not empty. The selection keeps row
    // 1, which now holds 3+3, and the entry follows it. Removing that last row leaves nothing
    // selected.
    QTest::keyClick(edit, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (QStringList{"1+1 = 2", "3+3 = 6"}));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(edit->text(), "3+3");
    QTest::keyClick(edit, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Lines(), QStringList{"1+1 = 2"});
    EXPECT_EQ(Selected(), -1);
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(list->count(), 1) << "no line selected: nothing to delete";
    QTest::keyClick(edit, Qt::Key_Up);
    // Up has also filled the entry with the recalled expression, so it must be emptied again;
    // clearing it leaves the line selected, and plain Delete then applies to the line.
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(list->count(), 0) << "an empty entry lets plain Delete remove the line";
}

TEST_F(EvaluatorTest, ClearAllEmptiesTheHistoryAndFocusesTheEntry) {
    Enter("1");
    Enter("2");
    auto* clear = Child<QPushButton>(&eval, "ClearButton");
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(EvaluatorTest, WindowKeysEscF6AndF1) {
    int returns = 0;
    std::vector<int> help;
    eval.ReturnHook = [&] { ++returns; };
    eval.HelpHook = [&](int context) { help.push_back(context); };
    Enter("1");
    QTest::keyClick(edit, Qt::Key_F6);
    EXPECT_EQ(returns, 1);
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(help, std::vector<int>{10});
    // Escape hides the window without destroying it, so the list pointer stays valid and the line
    // is still there when the window is shown again.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(eval.isVisible());
    eval.ShowAndFocus();
    EXPECT_EQ(list->count(), 1) << "hiding keeps the history";
}

TEST_F(EvaluatorTest, ActivationIsReported) {
    std::vector<bool> changes;
    // Set after SetUp has already activated the window, so that first activation is not recorded.
    // Showing another window gives the false, and coming back gives the true.
    eval.OnActivationChanged = [&](bool active) { changes.push_back(active); };
    QWidget other;
    ShowActive(&other);
    eval.ShowAndFocus();
    // The window system activates windows asynchronously, so the test must wait before it compares
    // the reports.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&eval));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
