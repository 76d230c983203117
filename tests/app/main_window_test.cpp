/*
 * Drives a shown TKxMainWindow through its own widgets and menu actions, then checks the graph
 * list, the view's bounds and picture, and the menu states that result. The fixture builds a fresh
 * window for each test and finds its controls by object name; text goes in through Enter(), which
 * types and presses Return like a user. To pick another line, the tests move the list's selection
 * and then call the entry's click or load method, so that the fields follow before anything is
 * typed. Dialogs run modally, so what happens inside them is queued before they open. The last
 * test works without the fixture because the saved file history must be prepared before a window
 * is constructed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QSettings>
#include <QTest>

#include "about_box.h"
#include "color_button.h"
#include "coord_readout.h"
#include "entry_panel.h"
#include "expression_evaluator.h"
#include "messages.h"
#include "focus_paint_box.h"
#include "graph_parameters_dlg.h"
#include "graph_window_dlg.h"
#include "preferences_dlg.h"
#include "graph_list_box.h"
#include "kx_main_window.h"

namespace {

class MainWindow : public ::testing::Test {
  protected:
    // Each test gets its own window. The ASSERTs are fatal, so if a control is renamed the test
    // body does not run and no null pointer is used.
    void SetUp() override {
        window = std::make_unique<TKxMainWindow>(QStringList{});
        window->show();
        // Many tests calculate mouse positions and expected bounds from the paint box's size, so
        // the window has to be on screen and laid out first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        list = window->findChild<TGraphListBox*>("GraphExpressionListBox");
        func = window->findChild<QLineEdit*>("FuncEntryField");
        parX = window->findChild<QLineEdit*>("ParXEdit");
        parY = window->findChild<QLineEdit*>("ParYEdit");
        status = window->findChild<QLabel*>("StatusLine");
        box = window->findChild<TFocusPaintBox*>("GraphPaintBox");
        ASSERT_TRUE(list && func && parX && parY && status && box);
    }

    // Asked for afresh on each call, because the entry has a separate list for each graph type. A
    // reference kept across a type switch would go on showing the old type's lines.
    TGraphListModel& Model() { return *window->Entry()->Model(); }
    // Types the text into the field and presses Enter there.
    void Enter(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Returned by value, so a test can keep the bounds from before an action and compare them with
    // those after it.
    TViewBounds Bounds() const { return window->View()->Bounds(); }

    // Owns the whole window. The raw pointers below are children of it, found by name, and are
    // valid only as long as it lives.
    std::unique_ptr<TKxMainWindow> window;
    TGraphListBox* list = nullptr;
    QLineEdit *func = nullptr, *parX = nullptr, *parY = nullptr;
    QLabel* status = nullptr;
    TFocusPaintBox* box = nullptr;
};

TEST_F(MainWindow, StartsWithOneBlankCartesianLineAndUntitledTitle) {
    EXPECT_EQ(window->objectName(), "KxMainWindow");
    EXPECT_EQ(window->windowTitle(), "Untitled - Quorvane");
    EXPECT_EQ(Model().Count(), 1);
    EXPECT_EQ(list->SelectedIndex(), 0);
    EXPECT_TRUE(window->Menu().Cartesian1->isChecked());
    EXPECT_FALSE(window->Menu().Save1->isEnabled());
    EXPECT_EQ(window->View()->GraphPicture().size(), box->size());
}

TEST_F(MainWindow, RedrawsKeepThePictureMemoryWhileTheSizeStays) {
    TGraphView* view = window->View();
    // constBits() reads the address without detaching; bits() on a shared image would make a deep
    // copy and change the very address being compared.
    const uchar* pixels = view->GraphPicture().constBits();
    // copy() duplicates the pixels. A plain QImage assignment would share the buffer with the
    // view, and the view's next write would then detach to new memory and break the address check
    // below.
    const QImage blank = view->GraphPicture().copy();
    Enter(func, "x/0+2");  // undefined everywhere: the picture stays as it was
    view->RedrawGraph();
    EXPECT_EQ(view->GraphPicture().constBits(), pixels);
    EXPECT_EQ(view->GraphPicture(), blank);

    // A copy held elsewhere keeps its pixels when the view draws something new.
    const QImage held = view->GraphPicture();
    // `held` shares its buffer with the view's picture at this point. Drawing y = 2 must therefore
    // go to a detached buffer, leaving `held` blank while the view shows the line.
    Enter(func, "2");
    view->RedrawGraph();
    EXPECT_EQ(held, blank);
    EXPECT_NE(view->GraphPicture(), blank);

    window->resize(window->width() + 40, window->height() + 30);
    // Runs the event loop for a moment, so that the layout and the paint box have received the new
    // size before the picture is compared with it.
    QTest::qWait(50);
    view->RedrawGraph();
    EXPECT_EQ(view->GraphPicture().size(), box->size());
}

TEST_F(MainWindow, EnterOnTheBlankLine) {
    QTest::keyClick(func, Qt::Key_Return);
    EXPECT_EQ(Model().Count(), 1) << "nothing typed: no new line";
    EXPECT_EQ(Model().Graph(0)->Expr, nullptr);

    // A leftover message is planted here so that the last check can tell that a successful entry
    // clears the status line.
    status->setText("old message");
    Enter(func, "sin x");
    ASSERT_EQ(Model().Count(), 2);
    EXPECT_EQ(Model().Text(0), "sin x");
    EXPECT_NE(Model().Graph(0)->Expr, nullptr);
    EXPECT_EQ(Model().Text(1), "");
    // The selection stays on the graph just entered, at index 0, although a blank line was added
    // at index 1. Tests that enter several graphs must move on to the blank line themselves.
    EXPECT_EQ(list->SelectedIndex(), 0);
    EXPECT_EQ(status->text(), "");
}

TEST_F(MainWindow, ParseErrorStaysGreyWithTheCaretAtTheError) {
    Enter(func, "2+*3");
    ASSERT_EQ(Model().Count(), 2) << "a faulty graph still gets a blank line after it";
    const TGraphInfo* g = Model().Graph(0);
    EXPECT_EQ(g->Expr, nullptr);
    // An ErrorPos of -1 stands for no error. Any other value is a caret position in the text,
    // which is how it is compared with the field's cursor below.
    EXPECT_NE(g->ErrorPos, -1);
    EXPECT_EQ(list->SelectedIndex(), 0);
    EXPECT_EQ(status->text().toStdString(), g->ErrorText);
    EXPECT_FALSE(status->text().isEmpty());
    EXPECT_EQ(func->cursorPosition(), g->ErrorPos);
    EXPECT_FALSE(func->hasSelectedText());

    // Choosing another line keeps the user on the changed faulty line.
    func->setText("3+*");
    list->SetSelectedIndex(1);
    // The changed text "3+*" does not parse either, so the click handler has to put the selection
    // back from 1 to 0.
    window->Entry()->GraphExpressionListBoxClick();
    EXPECT_EQ(list->SelectedIndex(), 0);
}

TEST_F(MainWindow, ColourCycleAndBackgroundRule) {
    const char* texts[] = {"1", "2", "3", "4", "5", "6"};
    std::vector<TColor> colours;
    for (const char* t : texts) {
        // Enter leaves the entered graph selected, so each round first goes to the blank last line
        // and loads it. Without this, every text would overwrite the first graph.
        list->SetSelectedIndex(Model().Count() - 1);
        window->Entry()->LoadGraphEntry();
        Enter(func, t);
        // After Enter the last line is blank again, so the new graph is the one before it. In the
        // first round Count() goes from 1 to 2 and the graph is at index 0.
        colours.push_back(Model().Graph(Model().Count() - 2)->Color);
    }
    // Five colours take turns, so the sixth graph is red again.
    EXPECT_EQ(colours, (std::vector<TColor>{kColorRed, kColorBlue, kColorPurple, kColorGreen,
                                            kColorBlack, kColorRed}));

    // On a blue background the line after a red graph is purple.
    window->View()->Settings().BackgroundColor = kColorBlue;
    // The polar list starts with a single blank line, so its colours begin again at red. Blue
    // would come next, but a graph in the background's colour could not be seen, so the cycle
    // moves on to purple.
    window->Entry()->SetGraphType(kPolarGraph);
    Enter(func, "1");
    EXPECT_EQ(Model().Graph(0)->Color, kColorRed);
    EXPECT_EQ(Model().Graph(1)->Color, kColorPurple);
}

TEST_F(MainWindow, DeleteEditsTextCtrlDeleteDeletesTheGraph) {
    Enter(func, "x");
    list->SetSelectedIndex(1);
    window->Entry()->GraphExpressionListBoxClick();
    Enter(func, "2x");
    ASSERT_EQ(Model().Count(), 3);
    list->SetSelectedIndex(0);
    window->Entry()->GraphExpressionListBoxClick();
    ASSERT_EQ(func->text(), "x");

    // Delete removes the character after the caret. With the caret at the end of "x" the key would
    // change nothing and the check on the emptied text would fail.
    func->setCursorPosition(0);
    QTest::keyClick(func, Qt::Key_Delete);
    EXPECT_EQ(func->text(), "") << "plain Delete edits the text";
    EXPECT_EQ(Model().Count(), 3);

    // The field must hold text again, because Delete in an empty field removes the graph even
    // without Ctrl. With "x" in it, only the Ctrl key can be the cause.
    func->setText("x");
    QTest::keyClick(func, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(Model().Count(), 2);
    EXPECT_EQ(Model().Text(0), "2x");
    EXPECT_EQ(func->text(), "2x");

    // Delete in an empty field deletes too; clearing a line and Enter as well.
    func->clear();
    // The list is "2x" and blank here. Deleting the first leaves just the blank line, so the count
    // is 1 and never falls to 0.
    QTest::keyClick(func, Qt::Key_Delete);
    EXPECT_EQ(Model().Count(), 1);

    Enter(func, "a");
    list->SetSelectedIndex(1);
    window->Entry()->GraphExpressionListBoxClick();
    Enter(func, "b");
    ASSERT_EQ(Model().Count(), 3);
    list->SetSelectedIndex(0);
    window->Entry()->GraphExpressionListBoxClick();
    // Spaces alone count as empty text, so Enter removes "a" instead of reporting a parse error.
    // "b" moves up from index 1 to index 0 and is loaded into the field.
    Enter(func, "  ");
    ASSERT_EQ(Model().Count(), 2);
    EXPECT_EQ(Model().Text(0), "b");
    EXPECT_EQ(list->SelectedIndex(), 0) << "the following line is selected";
    EXPECT_EQ(func->text(), "b");
}

TEST_F(MainWindow, UpDownAndTypingIntoTheList) {
    Enter(func, "x");
    QTest::keyClick(func, Qt::Key_Down);
    EXPECT_EQ(list->SelectedIndex(), 1);
    // With one graph and its blank line, index 1 is the last. Down must stop there, just as Up
    // stops at 0 further on.
    QTest::keyClick(func, Qt::Key_Down);
    EXPECT_EQ(list->SelectedIndex(), 1) << "nothing below the last line";
    QTest::keyClick(func, Qt::Key_Up);
    EXPECT_EQ(list->SelectedIndex(), 0);
    EXPECT_EQ(func->text(), "x");
    QTest::keyClick(func, Qt::Key_Up);
    EXPECT_EQ(list->SelectedIndex(), 0);

    // A parametric graph whose Y(t) failed takes typed letters into its Y(t) field.
    window->Entry()->SetGraphType(kParametricGraph);
    // "t" is a valid X(t), so the error that follows can only come from "2+" in the Y(t) field.
    parX->setText("t");
    Enter(parY, "2+");
    ASSERT_TRUE(Model().Graph(0)->ErrorInY);
    EXPECT_EQ(QApplication::focusWidget(), parY);
    list->setFocus();
    // The keys are sent to the list itself, not to the field. The list has to pass the character
    // on to the field with the error, where it is added to "2+" instead of replacing it.
    QTest::keyClicks(list, "3");
    EXPECT_EQ(QApplication::focusWidget(), parY);
    EXPECT_EQ(parY->text(), "2+3");
}

TEST_F(MainWindow, ListKeysAndClicksBelowTheLinesNeverLeaveAnotherLineSelected) {
    Enter(func, "x");
    list->SetSelectedIndex(1);
    window->Entry()->GraphExpressionListBoxClick();
    ASSERT_EQ(func->text(), "");

    // A click below the last line keeps the loaded line selected, so Enter cannot write its
    // text over another graph.
    ASSERT_GT(list->viewport()->height(), 2 * TGraphListBox::kItemHeight + 2);
    // The two lines take up 2 * kItemHeight pixels from the top, so a click two pixels lower hits
    // neither. The assertion before it makes sure that the point is still inside the list's
    // viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(5, 2 * TGraphListBox::kItemHeight + 2));
    func->setFocus();
    EXPECT_EQ(list->SelectedIndex(), 1);
    Enter(func, "2x");
    EXPECT_EQ(Model().Text(0), "x");
    EXPECT_EQ(Model().Text(1), "2x");
    ASSERT_EQ(Model().Count(), 3);

    // Home moves the selection like a click: the chosen line is loaded.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(list->SelectedIndex(), 0);
    // The selected and the loaded index are separate values. They must agree, as otherwise the
    // fields would show one graph while the list marks another.
    EXPECT_EQ(window->Entry()->LoadedIndex(), 0);
    EXPECT_EQ(func->text(), "x");
    list->setFocus();
    // Ctrl+Space is the key with which Qt's item views can toggle the current item, so it is the
    // one most likely to leave the list with no selection.
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list->SelectedIndex(), 0) << "the selection cannot be toggled off";
}

TEST_F(MainWindow, TypeSwitchingKeepsEachList) {
    Enter(func, "x^2");
    window->Menu().Parametric1->trigger();
    EXPECT_TRUE(window->Menu().Parametric1->isChecked());
    EXPECT_FALSE(window->Menu().Cartesian1->isChecked());
    EXPECT_EQ(Model().Count(), 1);
    parX->setText("cos t");
    // Pressing Enter in the Y(t) field enters both halves: "cos t" goes into the line's text and
    // "sin t" into its YText.
    Enter(parY, "sin t");
    ASSERT_EQ(Model().Count(), 2);
    EXPECT_EQ(Model().Graph(0)->YText, "sin t");
    EXPECT_NE(Model().Graph(0)->YExpr, nullptr);

    window->Menu().Cartesian1->trigger();
    ASSERT_EQ(Model().Count(), 2);
    EXPECT_EQ(Model().Text(0), "x^2");
    // Coming back to a type selects its last, blank line and not the graph that was selected
    // before. That line follows a red graph, so the next colour on offer is blue.
    EXPECT_EQ(list->SelectedIndex(), 1);
    EXPECT_EQ(window->Entry()->CurrentGraphColor(), kColorBlue);

    window->Menu().Polar1->trigger();
    EXPECT_EQ(window->findChild<QLabel*>("FuncGraphTypeLabel")->text(), "R(t)=");
    window->Menu().Parametric1->trigger();
    ASSERT_EQ(Model().Count(), 2);
    EXPECT_EQ(Model().Text(0), "cos t");

    // A hidden graph shown last does not make the next type's new graphs hidden.
    list->SetSelectedIndex(0);
    // The click loads graph 0 first, so that the Visible command below applies to it and not to
    // the blank line.
    window->Entry()->GraphExpressionListBoxClick();
    window->Menu().Visible1->trigger();
    ASSERT_FALSE(Model().Graph(0)->Visible);
    window->Menu().Polar1->trigger();
    EXPECT_TRUE(window->findChild<QCheckBox*>("GraphVisibleCheckBox")->isChecked());
    EXPECT_TRUE(window->Menu().Visible1->isChecked());
    Enter(func, "1");
    EXPECT_TRUE(Model().Graph(0)->Visible);
}

TEST_F(MainWindow, ZoomAndAutomaticWindows) {
    QTest::mouseClick(window->findChild<QWidget*>("ZoomInButton"), Qt::LeftButton);
    // Zooming in moves each side inwards by 4, a fifth of the window's 20 units, so -10..10
    // becomes -6..6. Zooming out moves each side outwards by the same 4.
    EXPECT_EQ(Bounds(), (TViewBounds{-6, -6, 6, 6}));
    // Back to -10..10, so that zooming out is measured from the default window and not from the
    // one just zoomed.
    window->Menu().DefaultWindowSettings1->trigger();
    QTest::mouseClick(window->findChild<QWidget*>("ZoomOutButton"), Qt::LeftButton);
    EXPECT_EQ(Bounds(), (TViewBounds{-14, -14, 14, 14}));

    window->Menu().Trigonometric2->trigger();
    // The right edge is 2π and the scale marks on the X axis are π/6 apart, both to four decimals.
    EXPECT_NEAR(double(Bounds().XMax), 6.2832, 1e-4);
    EXPECT_NEAR(double(window->View()->Settings().XScl), 0.5236, 1e-4);

    window->Menu().DefaultWindowSettings1->trigger();
    window->Menu().Proportional1->trigger();
    // The X range is stretched until one unit has the same length in pixels on both axes. For a
    // box of 600 by 300 pixels and a height of 20 units, the width becomes 600 / 300 * 20 = 40
    // units.
    const Real expected = Real(box->width()) / box->height() * 20;
    EXPECT_NEAR(double(Bounds().XMax - Bounds().XMin), double(expected), 1e-9);
    EXPECT_FALSE(window->Menu().FittoScatterplots1->isEnabled());
}

TEST_F(MainWindow, ZoomBoxDraggedBackwardsAndRefusedWhenFlat) {
    window->View()->SetMouseMode(TMouseMode::ZoomBox);
    const int w = box->width(), h = box->height();
    // The drag starts at the lower right and ends at the upper left. The expected window is
    // calculated from the same corners in ascending order, so the direction must make no
    // difference.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(3 * w / 4, 3 * h / 4));
    QTest::mouseMove(box, QPoint(w / 2, h / 2));
    EXPECT_TRUE(window->View()->ZoomRectShown());
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(w / 4, h / 4));
    EXPECT_FALSE(window->View()->ZoomRectShown());
    // A finished zoom box returns the mouse to the arrow, unlike the hand tool, which stays
    // switched on after a drag.
    EXPECT_EQ(window->View()->GetMouseMode(), TMouseMode::Arrow);
    TViewBounds expected;
    // TViewBounds{} is the default window, which is what the view showed when the drag began.
    ASSERT_TRUE(ZoomBoxWindow(TViewBounds{}, w, h, w / 4, h / 4, 3 * w / 4, 3 * h / 4, expected));
    EXPECT_EQ(Bounds(), expected);

    window->View()->SetMouseMode(TMouseMode::ZoomBox);
    const TViewBounds before = Bounds();
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 10));
    // Press and release share x = 10, so the box has no width. It would give a window with an
    // empty X range and is therefore ignored.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(10, 40));
    EXPECT_EQ(Bounds(), before);

    // A right click erases the rectangle before the graph popup opens.
    window->View()->SetMouseMode(TMouseMode::ZoomBox);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(box, QPoint(40, 40));
    ASSERT_TRUE(window->View()->ZoomRectShown());
    QTest::mousePress(box, Qt::RightButton, {}, QPoint(40, 40));
    EXPECT_FALSE(window->View()->ZoomRectShown());
    EXPECT_TRUE(window->Menu().GraphPopupMenu->isVisible());
    // Closed without a choice, so the bounds must still be those from before the drag.
    window->Menu().GraphPopupMenu->close();
    EXPECT_EQ(Bounds(), before);
}

TEST_F(MainWindow, ArrowKeysScrollTheView) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Right);
    // The expected window comes from ScrolledByKey, so this checks that the key reaches the view,
    // whatever the size of the step.
    EXPECT_EQ(Bounds(), ScrolledByKey(TViewBounds{}, TScrollKey::Right));
}

TEST_F(MainWindow, ScrollBarShiftsByAtMostOneWindowAndReturnsToTheMiddle) {
    auto* bar = window->findChild<QScrollBar*>("HorzGraphScrollBar");
    ASSERT_NE(bar, nullptr);
    // A position of 100 stands for one whole window width, so 50 moves the 20 units by 10. The
    // last argument tells whether the movement is finished; here it is still going on.
    window->View()->GraphScrollBarScroll(bar, 50, false);
    EXPECT_EQ(Bounds(), (TViewBounds{0, -10, 20, 10}));
    window->View()->GraphScrollBarScroll(bar, 100, true);
    // The position counts from where the movement began, not from the window shown in between: -10
    // + 20 = 10, not 0 + 20. As the movement is finished, the bar then returns to 0.
    EXPECT_EQ(Bounds(), (TViewBounds{10, -10, 30, 10}));
    EXPECT_EQ(bar->value(), 0);
    // The next movement starts from the shifted window.
    bar->setValue(-100);
    // The start is now 10..30, so -100 takes it 20 units back to -10..10.
    EXPECT_EQ(Bounds(), (TViewBounds{-10, -10, 10, 10}));
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(MainWindow, CursorsFollowTheMouseModeAndTheReadOutShowsTheMouse) {
    // BitmapCursor is the shape Qt reports for a cursor made from an image. The arrow button comes
    // last so that the read-out below is tested in arrow mode.
    const std::pair<const char*, Qt::CursorShape> modes[] = {{"ZoomButton", Qt::BitmapCursor},
                                                             {"CenterButton", Qt::BitmapCursor},
                                                             {"ArrowButton", Qt::CrossCursor}};
    for (const auto& [button, shape] : modes) {
        QTest::mouseClick(window->findChild<QWidget*>(button), Qt::LeftButton);
        EXPECT_EQ(box->cursor().shape(), shape) << button;
    }
    EXPECT_EQ(window->View()->GetMouseMode(), TMouseMode::Arrow);

    auto* coords = window->findChild<QLabel*>("CoordsPanel");
    ASSERT_NE(coords, nullptr);
    // Taken before the mouse moves, so that the expected text is worked out from the same
    // pixel-to-world mapping as the one on screen.
    const TGraphMapping map = window->View()->Mapping();
    const QPoint at(box->width() / 4, box->height() / 4);
    QTest::mouseMove(box, at);
    EXPECT_EQ(coords->text().toStdString(),
              CoordinateText(map.PixelToWorldX(at.x()), map.PixelToWorldY(at.y()), 0, true));
    // The label must be at least as wide as its text, or the last digits would be cut off.
    EXPECT_GE(coords->width(), coords->fontMetrics().horizontalAdvance(coords->text()));

    // Up shows lower y values.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(Bounds(), ScrolledByKey(TViewBounds{}, TScrollKey::Up));
    EXPECT_LT(Bounds().YMax, 10);
}

TEST_F(MainWindow, ColourOfTheBlankLastLineAloneDoesNotRedraw) {
    // Cleared first, so that a set flag afterwards can only come from the colour change.
    window->View()->SetStatusChanged(false);
    auto* colour = window->findChild<TColorButton*>("GraphColorButton");
    ASSERT_NE(colour, nullptr);
    // Takes the place of the colour dialog, which would block the test, and returns green at once.
    colour->SetColorChooser(
        [](uint32_t, QWidget*) { return std::optional<uint32_t>(kColorGreen); });
    window->Entry()->GraphColorButtonClick();
    // The colour is kept with the blank line, ready for the graph to be typed there, although
    // nothing is drawn yet.
    EXPECT_EQ(Model().Graph(0)->Color, kColorGreen);
    EXPECT_FALSE(window->View()->StatusChanged()) << "no redraw for the blank line";

    Enter(func, "x");
    // Entering a graph changes the picture too, so the flag has to be cleared again before the
    // colour alone is tested.
    window->View()->SetStatusChanged(false);
    list->SetSelectedIndex(0);
    window->Entry()->GraphExpressionListBoxClick();
    colour->SetColorChooser([](uint32_t, QWidget*) { return std::optional<uint32_t>(kColorBlue); });
    window->Entry()->GraphColorButtonClick();
    EXPECT_EQ(Model().Graph(0)->Color, kColorBlue);
    EXPECT_TRUE(window->View()->StatusChanged()) << "a graph's new colour is drawn";
}

TEST_F(MainWindow, HandToolFollowsTheMouse) {
    window->View()->SetMouseMode(TMouseMode::Scroll);
    const int w = box->width();
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(w / 2, 50));
    // A stop halfway shows that the shift of the whole drag is right even when it arrives in
    // several steps.
    QTest::mouseMove(box, QPoint(w / 4, 50));
    QTest::mouseMove(box, QPoint(0, 50));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(0, 50));
    // The integer division matches the pixel where the drag began. With w = 401 it is 200 pixels,
    // or 20 * 200 / 401, about 9.975 units. Dragging to the left raises both X bounds.
    const double shift = 20.0 * (w / 2) / w;  // half the width, in whole pixels
    EXPECT_NEAR(double(Bounds().XMin), -10 + shift, 1e-12);
    EXPECT_NEAR(double(Bounds().XMax), 10 + shift, 1e-12);
    EXPECT_EQ(window->View()->GetMouseMode(), TMouseMode::Scroll);
}

TEST_F(MainWindow, EvaluatorIsShownAndF6GoesBack) {
    TExpressionEvaluator evaluator(window.get());
    EXPECT_FALSE(window->Menu().ShowExpressionEvaluator1->isEnabled());
    // The menu item is disabled until the window has been given an evaluator to show.
    window->SetExpressionEvaluator(&evaluator);
    window->Menu().ShowExpressionEvaluator1->trigger();
    EXPECT_TRUE(evaluator.isVisible());
    // Called directly instead of waiting for the window system. While the evaluator is active the
    // menu item gives up F6, and it gets the key back on deactivation.
    evaluator.OnActivationChanged(true);
    EXPECT_TRUE(window->Menu().ShowExpressionEvaluator1->shortcut().isEmpty());
    evaluator.OnActivationChanged(false);
    EXPECT_EQ(window->Menu().ShowExpressionEvaluator1->shortcut(), QKeySequence(Qt::Key_F6));
    evaluator.ReturnHook();
    EXPECT_EQ(QApplication::focusWidget(), func);
}

TEST_F(MainWindow, AboutBoxLinksOpenTheirAddress) {
    TAboutBox about(window.get());
    QUrl opened;
    // Catches the address, so that the test does not start a mail program.
    about.OpenAddress = [&](const QUrl& url) { opened = url; };
    QTest::mouseClick(about.MailLink, Qt::LeftButton);
    EXPECT_EQ(opened, QUrl(about.MailLink->toolTip()));
    EXPECT_EQ(opened.scheme(), "mailto");
    EXPECT_EQ(about.Version->text(), "Verson 1.0");
}

TEST_F(MainWindow, VisibleAndColourOfAGraph) {
    Enter(func, "x");
    window->Menu().Visible1->trigger();
    EXPECT_FALSE(Model().Graph(0)->Visible);
    EXPECT_FALSE(window->Menu().Visible1->isChecked());
    EXPECT_FALSE(window->findChild<QCheckBox*>("GraphVisibleCheckBox")->isChecked());

    // Only recolouring the blank last line draws nothing new.
    list->SetSelectedIndex(1);
    window->Entry()->GraphExpressionListBoxClick();
    auto* button = window->findChild<TColorButton*>("GraphColorButton");
    button->SetColorChooser(
        [](uint32_t, QWidget*) { return std::optional<uint32_t>(kColorGreen); });
    // Cleared as late as possible, so that neither entering the graph nor choosing the line can
    // have set the flag.
    window->View()->SetStatusChanged(false);
    window->Entry()->GraphColorButtonClick();
    EXPECT_EQ(Model().Graph(1)->Color, kColorGreen);
    EXPECT_FALSE(window->View()->StatusChanged());
}

TEST_F(MainWindow, GraphEquationEntersANewCartesianGraph) {
    Enter(func, "x");
    window->Entry()->SetGraphType(kParametricGraph);
    // The call must first leave the parametric list. The equation goes to the blank last line of
    // the Cartesian one, which gives "x", "2x+1" and a new blank line.
    window->GraphEquation("2x+1");
    EXPECT_EQ(window->Entry()->GraphType(), kCartesianGraph);
    ASSERT_EQ(Model().Count(), 3);
    EXPECT_EQ(Model().Text(0), "x");
    EXPECT_EQ(Model().Text(1), "2x+1");
    EXPECT_NE(Model().Graph(1)->Expr, nullptr);

    // An unfinished, faulty edit of another line keeps its text and is not overwritten.
    list->SetSelectedIndex(0);
    window->Entry()->GraphExpressionListBoxClick();
    // Set without pressing Enter, so the edit is still pending when the next equation arrives. It
    // is stored as faulty text without an expression, and "3x" goes to the blank line at index 2.
    func->setText("x+*");
    window->GraphEquation("3x");
    ASSERT_EQ(Model().Count(), 4);
    EXPECT_EQ(Model().Text(0), "x+*");
    EXPECT_EQ(Model().Graph(0)->Expr, nullptr);
    EXPECT_EQ(Model().Text(2), "3x");
    EXPECT_NE(Model().Graph(2)->Expr, nullptr);
}

// Runs `inDialog` on the modal dialog that `open` shows, then presses its OK button.
template <typename Dialog, typename F>
void WithDialog(const std::function<void()>& open, F inDialog) {
    // The timer has to be started before open(), which does not return until the dialog closes. It
    // fires inside the dialog's own event loop, when the dialog is already the active modal
    // widget.
    QTimer::singleShot(0, [inDialog] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        inDialog(*dialog);
        QTest::mouseClick(dialog->template findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    open();
}

TEST_F(MainWindow, SettingsDialogsChangeTheView) {
    TGraphWindowDlg windowDlg(window.get());
    TGraphParametersDlg parametersDlg(window.get());
    TPreferencesDlg preferencesDlg(window.get());
    // The settings commands stay disabled until the dialogs have been handed over.
    EXPECT_FALSE(window->Menu().WindowSettings1->isEnabled());
    window->SetSettingsDialogs(&windowDlg, &parametersDlg, &preferencesDlg);
    ASSERT_TRUE(window->Menu().WindowSettings2->isEnabled());

    WithDialog<TGraphWindowDlg>([&] { window->Menu().Settings1->trigger(); },
                                [](TGraphWindowDlg& d) {
                                    auto* xMin = d.findChild<QLineEdit*>("XMinEdit");
                                    xMin->setFocus();
                                    // Everything is selected so that the typed "-5" replaces the
                                    // old value instead of being inserted into it.
                                    xMin->selectAll();
                                    QTest::keyClicks(xMin, "-5");
                                });
    EXPECT_EQ(Bounds(), (TViewBounds{-5, -10, 10, 10}));

    Enter(func, "sin x");
    WithDialog<TPreferencesDlg>([&] { window->Menu().Preferences1->trigger(); },
                                [](TPreferencesDlg& d) {
                                    d.findChild<QRadioButton*>("AnglesDegrees")->click();
                                    d.findChild<QCheckBox*>("ShowToolbar")->setChecked(false);
                                });
    EXPECT_TRUE(Degrees);
    EXPECT_NEAR(double(window->View()->Settings().ThetaMax), 360, 1e-9);
    EXPECT_TRUE(window->findChild<QWidget*>("GraphButtonsPanel")->isHidden());
    EXPECT_EQ(window->Menu().ToolbarMenuItem->text(), "&Show Toolbar");
    // Degrees is a global setting that outlives the window. Without this reset, later tests in the
    // same process would calculate their angles in degrees.
    ApplyExprSettings(ExprSettings{});
}

TEST_F(MainWindow, DisplayItemsFlipTheirCaptions) {
    // The caption names what the next click will do, so it reads "Show" while the grid is hidden
    // and "Hide" once it is visible.
    EXPECT_EQ(window->Menu().GridMenuItem->text(), "Show &Grid");
    window->Menu().GridMenuItem->trigger();
    EXPECT_EQ(window->Menu().GridMenuItem->text(), "Hide &Grid");
    window->Menu().ToolbarMenuItem->trigger();
    EXPECT_EQ(window->Menu().ToolbarMenuItem->text(), "&Show Toolbar");
}

// Every menu as "caption|shortcut|help context", separators as "-".
QStringList MenuLines(const QMenu* menu) {
    QStringList lines;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            lines << "-";
            continue;
        }
        // An entry that opens a submenu takes its help context from that submenu, others from the
        // action itself. Without a shortcut the middle part is empty, as in "&Open...||0".
        lines << QStringLiteral("%1|%2|%3")
                     .arg(a->text(), a->shortcut().toString())
                     .arg(HelpContextOf(a->menu() ? static_cast<const QObject*>(a->menu()) : a));
    }
    return lines;
}

TEST_F(MainWindow, MenuBarCaptionsShortcutsSeparatorsAndHelp) {
    const TMainMenu& m = window->Menu();
    QStringList bar;
    for (const QAction* a : window->menuBar()->actions())
        bar << QStringLiteral("%1|%2").arg(a->text()).arg(HelpContextOf(a->menu()));
    EXPECT_EQ(bar, (QStringList{"&File|0", "&Edit|2", "&Graph|2", "&Options|8", "&Data|11",
                                "D&rawing|0", "&Help|0"}));
    const std::pair<const QMenu*, QStringList> menus[] = {
        {m.File1,
         {"&New|Ctrl+N|0", "&Open...||0", "&Save|Ctrl+S|0", "Save &As...|Ctrl+Shift+S|0", "-",
          "&Print Graph...||21", "Print Pre&view...||21", "&Export Picture...||21", "-",
          "E&xit|Ctrl+Q|0"}},
        {m.Edit1, {"&Copy Graph|Ctrl+C|2"}},
        {m.Graph1,
         {"&Cartesian|Ctrl+A|3", "&Parametric|Ctrl+P|4", "P&olar|Ctrl+O|5", "&Window||6", "-",
          "&Background Color...||2", "&Graphed Expression||2", "-", "&Calculate||25",
          "T&able of Values||26"}},
        {m.Calculate1,
         {"&Value...||25", "&Zero||25", "Mi&nimum||25", "Ma&ximum||25", "&Intersection||25",
          "&dy/dx||25", "In&tegral||25"}},
        {m.Window1,
         {"&Default Window Settings||6", "&Trigonometric||6", "&Proportional||6",
          "&Fit to Scatterplots||6", "-", "&Settings...||7"}},
        {m.GraphedExpression1, {"&Color...||2", "&Visible||2"}},
        {m.Options1,
         {"&Preferences...||8", "&T-Values...||9", "&Window Settings...||7", "-", "Show &Grid||8",
          "Hide &Axes||8", "-", "&Hide Toolbar||8", "Show &Expression Evaluator|F6|10"}},
        {m.Data1,
         {"&Edit...||12", "&Scatterplots...||13", "&Regression...||14", "-", "&Import...||22",
          "E&xport...||23"}},
        {m.Drawing1, {"&Text||0", "&Line||0"}},
        {m.Help1,
         {"&Contents||1", "&Topic Search||0", "E&xpression Language||18",
          "&Expression Error Messages||19", "-", "&About...||0"}},
        {m.GraphPopupMenu,
         {"&Default Window Settings||6", "&Trigonometric||6", "&Proportional||6",
          "&Fit to Scatterplots||6", "-", "&Window Settings...||7"}},
    };
    // Each menu is compared as one text with a line per entry, so a failure shows which entries
    // differ.
    for (const auto& [menu, lines] : menus)
        EXPECT_EQ(MenuLines(menu).join('\n').toStdString(), lines.join('\n').toStdString());
    EXPECT_TRUE(m.Cartesian1->isChecked());
    EXPECT_TRUE(m.Visible1->isChecked());
}

TEST(MainWindowFiles, RecentFilesFollowExitAndAreWrittenBack) {
    {
        // The inner block destroys the QSettings object before the window is built, so the
        // prepared history has been written by then. File2 is left out on purpose, to make a gap.
        QSettings s;
        s.remove("File History");
        s.setValue("File History/File1", "/tmp/one.qvs");
        s.setValue("File History/File3", "/tmp/three.qvs");
    }
    {
        TKxMainWindow window(QStringList{});
        QStringList captions;
        bool afterExit = false;
        // The recent files are found by their place, after Exit and leaving out separators, since
        // the menu has no fixed actions for them.
        for (QAction* a : window.Menu().File1->actions()) {
            if (afterExit && !a->isSeparator()) captions << a->text();
            if (a == window.Menu().Exit1) afterExit = true;
        }
        // The gap is closed: the file stored as File3 gets number 2. When the block ends the
        // window is destroyed, and the history is written back with the new numbers.
        EXPECT_EQ(captions, (QStringList{"&1 /tmp/one.qvs", "&2 /tmp/three.qvs"}));
    }
    QSettings s;
    EXPECT_EQ(s.value("File History/File2").toString(), "/tmp/three.qvs");
    // The old key must go as well, or the same file would be listed twice at the next start.
    EXPECT_FALSE(s.contains("File History/File3"));

    s.remove("File History");
    TKxMainWindow empty(QStringList{});
    EXPECT_EQ(empty.Menu().File1->actions().last(), empty.Menu().Exit1)
        << "no separator without recent files";
}

}  // namespace
