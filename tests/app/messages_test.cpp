/*
 * Checks the text, icon and buttons of the message boxes, the answers they return and the nesting
 * of the busy cursor. ShowError and AskConfirm block until a button is pressed, so each test first
 * calls WhenBoxShown, whose timer runs inside the box's event loop, makes the checks there and
 * presses a button to let the call return.
 */
#include "messages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

// Runs `act` on the message box once it is shown.
void WhenBoxShown(const std::function<void(QMessageBox*)>& act, int tries = 50) {
    // Looks every 10 ms and up to 51 times, which gives the box about half a second to appear.
    // `act` is captured by value because this function has returned long before the timer fires.
    QTimer::singleShot(10, [act, tries] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) return act(box);
        if (tries > 0) return WhenBoxShown(act, tries - 1);
        ADD_FAILURE() << "no message box was shown";
    });
}

QList<QMessageBox::StandardButton> Buttons(const QMessageBox* box) {
    QList<QMessageBox::StandardButton> buttons;
    for (QAbstractButton* b : box->buttons()) buttons << box->standardButton(b);
    // The order of buttons depends on the platform, so they are sorted by their enum values.
    // Expected lists must be written in that order too.
    std::sort(buttons.begin(), buttons.end());
    return buttons;
}

TEST(Messages, ErrorBoxHasOkAndAHelpButtonThatLeavesItOpen) {
    std::vector<int> helped;
    SetHelpHandler([&](int context) { helped.push_back(context); });
    bool checked = false;
    WhenBoxShown([&](QMessageBox* box) {
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->windowTitle(), "Error");
        EXPECT_EQ(box->text(), "Bad value");
        EXPECT_EQ(Buttons(box),
                  (QList<QMessageBox::StandardButton>{QMessageBox::Ok, QMessageBox::Help}));
        box->button(QMessageBox::Help)->click();
        EXPECT_TRUE(box->isVisible()) << "Help keeps the box open";
        box->button(QMessageBox::Ok)->click();
        checked = true;
    });
    ShowError("Bad value", 19);
    // The checks inside the callback would be skipped without a word if it never ran; this flag
    // shows that it did.
    EXPECT_TRUE(checked);
    EXPECT_EQ(helped, std::vector<int>{19});
    // The handler refers to the local `helped`, so it must be removed before the test ends.
    SetHelpHandler(nullptr);

    WhenBoxShown([](QMessageBox* box) {
        EXPECT_EQ(Buttons(box), QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        box->button(QMessageBox::Ok)->click();
    });
    ShowError("No help here");
}

TEST(Messages, ConfirmationReturnsTheButtonChosen) {
    WhenBoxShown([](QMessageBox* box) {
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->windowTitle(), "Confirm");
        EXPECT_EQ(Buttons(box), (QList<QMessageBox::StandardButton>{
                                    QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
        box->button(QMessageBox::No)->click();
    });
    // The second argument adds Cancel. In the call further on it is false and a help context is
    // given, so Help appears instead.
    EXPECT_EQ(AskConfirm("Save?", true), QMessageBox::No);

    WhenBoxShown([](QMessageBox* box) {
        EXPECT_EQ(Buttons(box), (QList<QMessageBox::StandardButton>{
                                    QMessageBox::Yes, QMessageBox::No, QMessageBox::Help}));
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(AskConfirm("Go on?", false, 7), QMessageBox::Yes);
}

TEST(Messages, BusyCursorNestsAndNeverCountsBelowZero) {
    BeginBusy();
    BeginBusy();
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EndBusy();
    // Two begins and one end leave a count of 1, so the wait cursor must still be there.
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EndBusy();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // One end too many must leave the count at 0. At -1, the next BeginBusy would only bring it
    // back to 0.
    EndBusy();
    EXPECT_EQ(BusyCount(), 0);
}

}  // namespace
