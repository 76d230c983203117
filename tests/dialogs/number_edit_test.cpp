// TNumberEdit: conversion on leaving, focus-dependent display, invalid entries and their colour.
#include <QLineEdit>
#include <functional>
#include <QVBoxLayout>
#include <QWidget>

#include "entry_conversion.h"
#include "expr_settings.h"
#include "gui_helpers.h"
#include "number_edit.h"

namespace {

// Exercises an edit field that turns typed expressions into numbers. Conversion happens when the
// focus leaves the field or when its number is read, so the fixture puts a second, plain edit
// beside it to take the focus away. Tests type, move the focus and compare the text shown, the
// number kept, the validity, the hint and the background colour. The number of decimals shown
// comes from process-wide settings, which are reset before and after each test.
class NumberEditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ApplyExprSettings({false, -1});
        auto* layout = new QVBoxLayout(&window);
        edit = new TNumberEdit(&window);
        edit->setObjectName("Edit");
        edit->SetStringToNumber(EntryFieldStringToNumber);
        edit->SetChangeColor(true);
        edit->SetHint("Minimum X in window");
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        // Comes last, when both edits are in the layout. Without an active window the focus
        // changes would send no focus events, and nothing would be converted.
        ShowActive(&window);
    }
    void TearDown() override { ApplyExprSettings({false, -1}); }

    void TypeAndLeave(const QString& text) {
        edit->setFocus();
        edit->selectAll();
        // An empty text has no keys to type, so the selected old text is deleted instead.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
        other->setFocus();
    }
    bool Yellow() const { return edit->palette().color(QPalette::Base) == QColor(255, 255, 0); }

    // Owns the two edits as their parent and destroys them with the fixture, so nothing deletes
    // them by hand.
    QWidget window;
    TNumberEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(NumberEditTest, StartsValidAtZero) {
    EXPECT_EQ(edit->text(), "0");
    EXPECT_TRUE(edit->Valid());
    EXPECT_EQ(edit->RealNumber(), 0);
}

TEST_F(NumberEditTest, ShowsTheDisplayFormWhenLeftAndFullPrecisionWhenEntered) {
    TypeAndLeave("2*PI");
    EXPECT_EQ(edit->text(), "6.28318530717959");
    edit->setFocus();
    EXPECT_EQ(edit->text(), "6.28318530717959");
    // Equal to the last bit, although the text shows only 15 digits: entering the field and
    // reading it must not convert the shown text again while it is unedited.
    EXPECT_EQ(edit->RealNumber(), 2 * kPi);
    EXPECT_TRUE(edit->Valid());
    EXPECT_EQ(edit->Hint(), "Minimum X in window");
}

TEST_F(NumberEditTest, FollowsTheDecimalsWhileNotFocused) {
    ApplyExprSettings({false, 2});
    other->setFocus();
    // Set without the focus, 1/3 is shown with the 2 decimals of the settings as 0.33. Entering
    // shows up to 15 digits, and leaving goes back to the short form. The number itself is not
    // rounded by any of this.
    edit->SetRealNumber(1 / 3.0L);
    EXPECT_EQ(edit->text(), "0.33");
    edit->setFocus();
    EXPECT_EQ(edit->text(), "0.333333333333333");
    edit->SetRealNumber(2.5L);
    EXPECT_EQ(edit->text(), "2.5");
    other->setFocus();
    EXPECT_EQ(edit->text(), "2.50");
    EXPECT_EQ(edit->RealNumber(), 2.5L);
}

struct InvalidCase {
    const char* text;
    const char* hint;
    // Counts characters from 1: in "2*(" the 3 is the parenthesis, in "1/0" the 1 is the dividend.
    int errorPos;
};

TEST_F(NumberEditTest, InvalidEntriesTurnYellowWithTheErrorAsHintAndKeepTheValue) {
    const InvalidCase cases[] = {
        {"1/0", "Division by zero", 1},
        {"1,2", "Entry must be a number", 1},
        {"X+1", "Expressions with X are not allowed here", 2},
        {"2*(", "Parentheses do not balance", 3},
        {"", "Entry must be a number", 1},
    };
    for (const auto& c : cases) {
        // Makes the field valid again after the previous case and gives it a known number that the
        // bad entry must not overwrite.
        edit->SetRealNumber(7);
        TypeAndLeave(c.text);
        EXPECT_FALSE(edit->Valid()) << c.text;
        EXPECT_TRUE(Yellow()) << c.text;
        EXPECT_EQ(edit->Hint(), c.hint) << c.text;
        EXPECT_EQ(edit->ErrorPos(), c.errorPos) << c.text;
        EXPECT_EQ(edit->text(), c.text) << "the text stays as typed";
        // StoredNumber gives the last good number as it is, whereas RealNumber first converts an
        // edited text.
        EXPECT_EQ(edit->StoredNumber(), 7) << c.text;
    }
}

TEST_F(NumberEditTest, ACorrectedEntryRestoresTheColourAndTheHint) {
    TypeAndLeave("1/0");
    ASSERT_TRUE(Yellow());
    TypeAndLeave("3+4");
    EXPECT_TRUE(edit->Valid());
    EXPECT_FALSE(Yellow());
    EXPECT_EQ(edit->palette().color(QPalette::Base), edit->NormalColor());
    EXPECT_EQ(edit->text(), "7");
    EXPECT_EQ(edit->Hint(), "Minimum X in window");

    TypeAndLeave("1/0");
    // A number set by the program clears the error just as a corrected entry does.
    edit->SetRealNumber(5);
    EXPECT_TRUE(edit->Valid());
    EXPECT_FALSE(Yellow());
}

TEST_F(NumberEditTest, ReadingConvertsAnEditWithoutLeaving) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "2^10");
    // Reading alone converts 2^10. The text then becomes 1024 and the field no longer counts as
    // edited, although it never lost the focus.
    EXPECT_EQ(edit->RealNumber(), 1024);
    EXPECT_EQ(edit->text(), "1024");
    EXPECT_FALSE(edit->Edited());
}

// The colour is only a display option: validity is tracked with or without it.
TEST_F(NumberEditTest, WithoutColourChangeAnInvalidEntryKeepsItsBackground) {
    edit->SetChangeColor(false);
    TypeAndLeave("1/0");
    EXPECT_FALSE(edit->Valid());
    EXPECT_FALSE(Yellow());
}

// A field too narrow for its number shows the number's start while it is not being edited, so
// that bounds which differ only in their last digits still look different.
TEST_F(NumberEditTest, ANarrowFieldShowsTheStartOfALongNumberWhenNotEdited) {
    edit->setFixedWidth(60);
    const QString longText = QStringLiteral("-1.23456789012345678E-17+0*1234567890");
    struct Case {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"set while unfocused",
         [&] {
             other->setFocus();
             edit->SetRealNumber(-1.2345678901234567e-17L);
         }},
        {"typed and left", [&] { TypeAndLeave(QStringLiteral("-1.2345678901234567E-17")); }},
        {"invalid and left", [&] { TypeAndLeave(longText + QStringLiteral("+")); }},
    };
    for (const Case& c : cases) {
        c.act();
        ASSERT_FALSE(edit->hasFocus()) << c.what;
        // Makes sure that the text really is wider than the 60 pixels, since otherwise its start
        // would be in view anyway.
        EXPECT_GT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width()) << c.what;
        EXPECT_EQ(edit->cursorPosition(), 0) << c.what;
        EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10)
            << c.what;  // the start is in view
    }
}

TEST_F(NumberEditTest, WithoutARoutineReadsPlainDecimals) {
    // Destroyed before the window, its parent, because it is local to the test; it then leaves the
    // parent's list of children and is not deleted twice.
    TNumberEdit plain(&window);
    // A child added to a window that is already visible stays hidden until shown, and a hidden
    // field cannot take the focus.
    plain.show();
    plain.setFocus();
    plain.selectAll();
    QTest::keyClicks(&plain, "-2.5e1");
    EXPECT_EQ(plain.RealNumber(), -25);
    EXPECT_TRUE(plain.Valid());
    plain.selectAll();
    QTest::keyClicks(&plain, "2+3");
    // Called for its effect: it converts the typed text. Without a routine 2+3 is no number, the
    // error is at character 2, the plus sign, and -25 is kept.
    plain.RealNumber();
    EXPECT_FALSE(plain.Valid());
    EXPECT_EQ(plain.ErrorPos(), 2);
    EXPECT_EQ(plain.Hint(), "Entry must be a number");
    EXPECT_EQ(plain.StoredNumber(), -25);
}

}  // namespace
