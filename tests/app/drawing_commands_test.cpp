// Text boxes and lines in the main window, driven as a user drives them: the tools, the
// in-place editor, selecting and dragging, keys, per-type visibility, both popup menus and the
// Drawing menu, colours and fonts, Find Equation, and saving and opening them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <set>

#include "drawing_commands.h"
#include "drawing_line.h"
#include "drawing_objects.h"
#include "drawing_text_edit.h"
#include "file_commands.h"
#include "focus_paint_box.h"
#include "kx_main_window.h"
#include "messages.h"
#include "status_transfer.h"

namespace {

// Drives a real main window with simulated mouse and key events, then reads back the resulting
// text boxes, lines, menu states and saved status. SetUp shows a fresh window for each test and
// looks up the graph area, the drawing commands and the in-place editor, which the helpers then
// share. The helpers pick a tool button, act on the graph area and return the new object from the
// one stack that holds boxes and lines, new boxes going to the back and new lines to the front.
// Message boxes go to a hook that records their text and answers OK, and TearDown removes that
// hook before it destroys the window.
class Drawing : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<TKxMainWindow>(QStringList{});
        window->show();
        // Mouse and key events need an exposed window, so a failure here is fatal and the test
        // body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        box = window->findChild<TFocusPaintBox*>("GraphPaintBox");
        commands = window->DrawingCommands();
        ASSERT_TRUE(box && commands);
        editor = commands->Editor();
        // The hook captures this fixture, so it must not outlive it; TearDown clears it for that
        // reason.
        SetMessageHook([this](const QString&, const QString& text) {
            messages << text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override {
        SetMessageHook(nullptr);
        window.reset();
    }

    TDrawingObjects& Objects() { return window->Work().Drawings; }
    const TDrawingMenus& Menus() { return commands->Menus(); }
    void Tool(const char* name) {
        // The button is found by its object name, so renaming a tool button in the window breaks
        // the tests that pass the old name.
        QTest::mouseClick(window->findChild<QToolButton*>(name), Qt::LeftButton);
    }
    // A box typed at p with the Text Box tool; Escape ends the editing.
    TMovableLabel& NewBox(QPoint p, const QString& text) {
        // The tool has to be chosen again for each box, because making one puts the mouse mode
        // back to Arrow.
        Tool("DrawingTextButton");
        QTest::mouseClick(box, Qt::LeftButton, {}, p);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Escape);
        // A new box is the top of the stack, which is its back. The text must not be empty: a box
        // left empty is removed when editing ends, and back() would then give another object or
        // none at all. The reference is good until the object is deleted.
        return *Objects().Stack().back();
    }
    // A line drawn with the Line tool from `from` (end 2) to `to` (end 1).
    TDrawingLine& NewLine(QPoint from, QPoint to) {
        Tool("LineButton");
        QTest::mousePress(box, Qt::LeftButton, {}, from);
        // The stop halfway makes this a drag in steps and not one jump from the press to the
        // release point.
        QTest::mouseMove(box, (from + to) / 2);
        QTest::mouseMove(box, to);
        QTest::mouseRelease(box, Qt::LeftButton, {}, to);
        // The cast holds because a new line goes to the bottom of the stack, which is its front.
        // If new lines were put anywhere else, this would return a wrong object or treat a box as
        // a line.
        return static_cast<TDrawingLine&>(*Objects().Stack().front());
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
        QTest::mousePress(box, Qt::LeftButton, mods, from);
        QTest::mouseMove(box, (from + to) / 2);
        QTest::mouseMove(box, to);
        QTest::mouseRelease(box, Qt::LeftButton, mods, to);
    }
    // A point just inside the top left corner, read from the box's present place. Callers evaluate
    // it again after a move, since an earlier result does not follow the box.
    static QPoint Inside(const TMovableLabel& o) { return o.BoundsRect().topLeft() + QPoint(2, 3); }

    std::unique_ptr<TKxMainWindow> window;
    TFocusPaintBox* box = nullptr;
    TDrawingCommands* commands = nullptr;
    TDrawingTextEdit* editor = nullptr;
    QStringList messages;
};

TEST_F(Drawing, TheTextBoxToolMakesAnEmptyBoxToTypeIntoCentredOnThePress) {
    Tool("DrawingTextButton");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(100, 60));
    ASSERT_EQ(Objects().Count(), 1u);
    TMovableLabel& b = *Objects().Stack().back();
    EXPECT_EQ(window->View()->GetMouseMode(), TMouseMode::Arrow);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->BoxText(), "");
    EXPECT_EQ(b.Left(), 100);
    // The press is the middle of the first line: with a line spacing of 16 the top is 60 - 16 / 2
    // = 52, while the left edge is the pressed x itself.
    EXPECT_EQ(b.Top(), 52);
    EXPECT_TRUE(b.Editing);
    EXPECT_EQ(commands->CurrentObject(), &b);
    QTest::keyClicks(editor, "a");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "b");
    EXPECT_EQ(b.Text(), "a\nb") << "the box follows the editor";
    EXPECT_EQ(editor->geometry().topLeft(), b.BoundsRect().topLeft());
    // Two lines are one line spacing plus the height of the font, so the last line counts with its
    // font height and not with the spacing.
    EXPECT_EQ(b.Height(), b.LineSpacing() + QFontMetrics(ToQFont(b.Font())).height());
    EXPECT_EQ(b.LineSpacing(), 16);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(b.Editing);
    EXPECT_EQ(b.Text(), "a\nb") << "Escape keeps the text";
    EXPECT_TRUE(b.Transparent());
    // These are the defaults of a new box: transparent, anchored to the graph, and belonging to
    // the graph type on show when it was made.
    EXPECT_TRUE(b.PWRAnchorToGraph);
    EXPECT_EQ(b.GraphTypes, kCartesianGraph);
}

TEST_F(Drawing, CtrlEnterEndsAndAnEmptiedBoxDisappears) {
    TMovableLabel& b = NewBox({100, 60}, "gone");
    // A double click on an existing box opens the editor on it again, now with the Arrow tool.
    QTest::mouseDClick(box, Qt::LeftButton, {}, Inside(b));
    ASSERT_TRUE(editor->isVisible());
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(editor->isVisible());
    // Ending the edit deletes the emptied box, so b refers to nothing from here on and the checks
    // go through the stack and the current object instead.
    EXPECT_TRUE(Objects().Empty());
    EXPECT_EQ(commands->CurrentObject(), nullptr);
}

TEST_F(Drawing, TheTextBoxToolOverAnExistingBoxMakesANewOne) {
    TMovableLabel& old = NewBox({100, 60}, "old");
    // The press lies inside the old box. With the Text Box tool active it must not select or edit
    // that box but start another one above it.
    NewBox(Inside(old), "new");
    EXPECT_EQ(Objects().Count(), 2u);
    EXPECT_EQ(Objects().Stack().back()->Text(), "new") << "on top";
    EXPECT_EQ(old.Text(), "old");
}

TEST_F(Drawing, ZoomMovesAnAnchoredBoxAndKeepsAnUnanchoredOnesPixels) {
    TMovableLabel& anchored = NewBox({300, 60}, "anchored");
    TMovableLabel& loose = NewBox({300, 200}, "loose");
    QTest::mouseClick(box, Qt::LeftButton, {}, Inside(loose));
    Menus().AnchorToGraph->trigger();  // unchecks: the selected box lets go of the graph
    EXPECT_FALSE(loose.PWRAnchorToGraph);
    EXPECT_TRUE(anchored.PWRAnchorToGraph);
    // The values are stored before the zoom because the two boxes keep opposite things: the
    // anchored one its world position, the loose one its pixels.
    const Real worldX = anchored.WorldX, worldY = anchored.WorldY;
    const QPoint loosePlace = loose.BoundsRect().topLeft();
    const Real looseWorldX = loose.WorldX;
    QTest::mouseClick(window->findChild<QToolButton*>("ZoomInButton"), Qt::LeftButton);
    // The mapping is taken after the zoom; one fetched earlier would still describe the old window
    // and give the old pixels.
    const TGraphMapping m = window->Mapping();
    EXPECT_EQ(anchored.Left(), m.WorldToPixelX(worldX));
    EXPECT_EQ(anchored.Top(), m.WorldToPixelY(worldY));
    EXPECT_EQ(anchored.WorldX, worldX);
    EXPECT_EQ(loose.BoundsRect().topLeft(), loosePlace);
    EXPECT_NE(loose.WorldX, looseWorldX);
    // The loose box gets a new world position that matches its unchanged pixels under the new
    // mapping, so the two stay in agreement.
    EXPECT_EQ(m.WorldToPixelX(loose.WorldX), loosePlace.x());
}

TEST_F(Drawing, ShiftClickTwoBoxesAndDragOneBothMoveAndStoreTheirPositions) {
    TMovableLabel& a = NewBox({60, 60}, "first");
    TMovableLabel& b = NewBox({200, 150}, "second");
    QTest::mouseClick(box, Qt::LeftButton, {}, Inside(a));
    QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, Inside(b));
    EXPECT_TRUE(a.Selected() && b.Selected());
    const QPoint a0 = a.BoundsRect().topLeft(), b0 = b.BoundsRect().topLeft();
    // The press lands on a box that is already selected, which keeps the whole selection, so both
    // boxes move by the same 30 and -20 pixels.
    Drag(Inside(b), Inside(b) + QPoint(30, -20));
    EXPECT_EQ(a.BoundsRect().topLeft(), a0 + QPoint(30, -20));
    EXPECT_EQ(b.BoundsRect().topLeft(), b0 + QPoint(30, -20));
    const TGraphMapping m = window->Mapping();
    for (TMovableLabel* o : {&a, &b}) {
        // A move must also write the world position. If just the pixels changed, the next zoom
        // would put an anchored box back where it was before the drag.
        EXPECT_EQ(m.WorldToPixelX(o->WorldX), o->Left());
        EXPECT_EQ(m.WorldToPixelY(o->WorldY), o->Top());
    }
    // A click on one of them without Shift keeps both selected; on the view, neither.
    QTest::mouseClick(box, Qt::LeftButton, {}, Inside(a));
    EXPECT_TRUE(b.Selected());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(a.Selected() || b.Selected());
}

TEST_F(Drawing, ADragIsHeldInsideTheView) {
    TMovableLabel& b = NewBox({100, 60}, "kept");
    const QPoint grab = Inside(b);
    // Both coordinates of the target lie far outside the graph area, to the left and below, so
    // each axis is held at its own limit.
    Drag(grab, QPoint(-500, 4000));
    // The offset is where the pointer holds the box: (102, 55) - (100, 52) = (2, 3). The pointer
    // is what is kept inside the view and not the box, so Left ends at 0 - 2 = -2 and Top at
    // height - 1 - 3.
    const QPoint offset = grab - QPoint(100, 52);
    EXPECT_EQ(b.Left() + offset.x(), 0);
    EXPECT_EQ(b.Top() + offset.y(), box->height() - 1);
}

TEST_F(Drawing, KeysMoveDeleteAndEditTheSelection) {
    TMovableLabel& b = NewBox({100, 60}, "keys");
    box->setFocus();
    const QPoint start = b.BoundsRect().topLeft();
    QTest::keyClick(box, Qt::Key_Right);
    // A plain arrow key moves by 3 pixels and one with Ctrl by 1, so the two presses to the right
    // add up to 4.
    EXPECT_EQ(b.Left(), start.x() + 3);
    QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(b.Left(), start.x() + 4);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(b.Top(), start.y() - 3);
    EXPECT_EQ(window->Mapping().WorldToPixelX(b.WorldX), b.Left());
    // The arrow keys also scroll the graph when nothing is selected. The default bounds show that
    // the presses so far went to the box alone, and the same value is compared again after the
    // deletion.
    const TViewBounds bounds = window->View()->Bounds();
    EXPECT_EQ(bounds, (TViewBounds{-10, -10, 10, 10})) << "no scrolling with a selection";
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_TRUE(Objects().Empty());
    EXPECT_EQ(commands->CurrentObject(), nullptr);
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_NE(window->View()->Bounds(), bounds) << "nothing selected: the arrows scroll";
}

TEST_F(Drawing, ABoxShowsWithItsOwnGraphTypeOnly) {
    TMovableLabel& own = NewBox({100, 60}, "cartesian");
    window->Menu().Parametric1->trigger();
    EXPECT_FALSE(own.Visible());
    window->Menu().Polar1->trigger();
    EXPECT_FALSE(own.Visible());
    // The item is checked before the box is made, because a new box takes its graph types from it.
    // The box is created in the polar view and must still appear in the Cartesian one.
    TMovableLabel& everywhere = [&]() -> TMovableLabel& {
        Menus().ShowInAllGraphTypes->setChecked(true);
        return NewBox({100, 120}, "all");
    }();
    EXPECT_EQ(everywhere.GraphTypes, kAllGraphTypes);
    window->Menu().Cartesian1->trigger();
    EXPECT_TRUE(own.Visible());
    EXPECT_TRUE(everywhere.Visible());
}

TEST_F(Drawing, TheLineToolDragsEndOneAndPressesBesideAThinLineReachTheView) {
    TDrawingLine& line = NewLine({100, 100}, {250, 100});
    EXPECT_EQ(line.EndPoint(2), QPoint(100, 100));
    EXPECT_EQ(line.EndPoint(1), QPoint(250, 100)) << "end 1 followed the pointer";
    EXPECT_TRUE(line.Selected());
    EXPECT_EQ(window->View()->GetMouseMode(), TMouseMode::Arrow);
    // Together with the next click this fixes the reach of a thin line: 8 pixels below it misses,
    // 6 pixels below it hits.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(175, 108));
    EXPECT_FALSE(line.Selected()) << "8 pixels beside: the view's press deselects";
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(175, 106));
    EXPECT_TRUE(line.Selected());
    // An end grabbed within 7 pixels goes where the pointer goes; the other end stays.
    Drag(QPoint(104, 97), QPoint(120, 150));
    // The press was 4 pixels right of and 3 above end 2, a distance of 5 and so within reach. The
    // end lands on the pointer itself, and the offset of the press is not kept.
    EXPECT_EQ(line.EndPoint(2), QPoint(120, 150));
    EXPECT_EQ(line.EndPoint(1), QPoint(250, 100));
    EXPECT_EQ(window->Mapping().WorldToPixelX(line.WorldX2), 120);
}

// Smooth curves reach the boxes and lines painted over the screen picture; off, they keep
// whole colours. The area holds the objects only, away from the axes and their labels.
TEST_F(Drawing, SmoothCurvesReachTheObjectsOnTheScreen) {
    NewLine({20, 20}, {200, 90});
    NewBox({40, 70}, "Smooth");
    // With nothing selected, whatever marks a selection cannot add colours to the count.
    Objects().DeselectAll();
    const TUserPreferences before = window->UserPreferences();
    auto shades = [&](bool smooth) {
        TUserPreferences p = before;
        p.SmoothCurves = smooth;
        window->SetUserPreferences(p);
        // The grab takes the widget as it is painted, objects included, and not just the stored
        // graph picture.
        const QImage area = box->grab(QRect(10, 10, 200, 100)).toImage();
        std::set<QRgb> colours;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) colours.insert(area.pixel(x, y) | 0xff000000u);
        return colours.size();
    };
    // Without smoothing each pixel is either ink or background, so two colours at most; smoothed
    // edges add many shades between them, and 20 is a loose lower limit for that.
    EXPECT_LE(shades(false), 2u) << "black on white";
    EXPECT_GT(shades(true), 20u);
    window->SetUserPreferences(before);
}

TEST_F(Drawing, APressOnTheLowerOfTwoOverlappingLinesReachesIt) {
    TDrawingLine& upper = NewLine({100, 100}, {250, 100});
    TDrawingLine& lower = NewLine({100, 112}, {250, 112});  // a new line goes to the bottom
    ASSERT_EQ(Objects().Stack().front().get(), &lower);
    // The point is 9 pixels from the upper line and 3 from the lower one, yet the upper object's
    // area still contains it. The press therefore has to pass through the object on top to reach
    // the line that is near enough.
    ASSERT_TRUE(upper.ElementContains({175, 109}));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(175, 109));
    EXPECT_TRUE(lower.Selected());
    EXPECT_FALSE(upper.Selected());
    EXPECT_EQ(commands->CurrentObject(), &lower);
}

TEST_F(Drawing, ArrowItemsTurnTheLineSoTheHeadIsWhereChosen) {
    // Drawn from left to right: end 1, where a single head goes, is on the right.
    TDrawingLine& line = NewLine({100, 100}, {250, 100});
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(175, 100));
    EXPECT_TRUE(Menus().LinePopupMenu->isVisible());
    // An open popup takes the mouse and the keys, so it is closed before the test goes on. Its
    // actions can still be triggered.
    Menus().LinePopupMenu->close();
    EXPECT_FALSE(Menus().AtOtherEnd1->isEnabled());
    Menus().LeftEndArrow->trigger();
    // A single head is stored as Arrows == 1 and sits at end 1. To show it on the left, the
    // command exchanges the ends, so end 1 moves from x = 250 to x = 100 and the line looks the
    // same apart from its head.
    EXPECT_EQ(line.Arrows, 1);
    EXPECT_EQ(line.EndPoint(1), QPoint(100, 100)) << "the ends were exchanged";
    EXPECT_TRUE(Menus().LeftEndArrow->isChecked());
    EXPECT_TRUE(Menus().AtOtherEnd1->isEnabled());
    Menus().AtOtherEnd1->trigger();
    EXPECT_EQ(line.EndPoint(1), QPoint(250, 100));
    EXPECT_TRUE(Menus().RightEndArrow->isChecked());
    Menus().BothArrow->trigger();
    EXPECT_EQ(line.Arrows, 2);
    // Moving the head to the other end has a meaning with one head alone; with heads at both ends
    // the item is disabled.
    EXPECT_FALSE(Menus().AtOtherEnd1->isEnabled());
    Menus().Thick1->trigger();
    EXPECT_EQ(line.PenWidth(), 2);
}

TEST_F(Drawing, ShowInAllGraphTypesAndAnchorActOnTheSelectionAndKeepBothMenusInStep) {
    TMovableLabel& b = NewBox({100, 60}, "box");
    TDrawingLine& line = NewLine({100, 150}, {250, 150});
    QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, Inside(b));
    ASSERT_TRUE(b.Selected() && line.Selected());
    window->Menu().Polar1->trigger();
    window->Menu().Cartesian1->trigger();  // the selection goes with the hidden objects
    // Both objects are selected afresh, as the detour through the polar view cleared the
    // selection. The line is pressed at its middle, x = (100 + 250) / 2 = 175.
    QTest::mouseClick(box, Qt::LeftButton, {}, Inside(b));
    QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, QPoint(175, 150));
    // The item of one popup is triggered and its twin in the other popup is checked, here and
    // twice below, since each pair must show the same state.
    Menus().ShowInAllGraphTypes2->trigger();
    EXPECT_EQ(b.GraphTypes, kAllGraphTypes);
    EXPECT_EQ(line.GraphTypes, kAllGraphTypes);
    EXPECT_TRUE(Menus().ShowInAllGraphTypes->isChecked());
    window->Menu().Parametric1->trigger();
    EXPECT_TRUE(b.Visible() && line.Visible());
    EXPECT_TRUE(b.Selected() && line.Selected());
    Menus().ShowInAllGraphTypes->trigger();
    // Unchecking narrows an object to the graph type on show at that moment, which is parametric
    // here, although the box was made in the Cartesian view.
    EXPECT_EQ(b.GraphTypes, kParametricGraph) << "the type shown now";
    EXPECT_FALSE(Menus().ShowInAllGraphTypes2->isChecked());
    Menus().AnchortoGraph2->trigger();
    EXPECT_FALSE(b.PWRAnchorToGraph || line.PWRAnchorToGraph);
    EXPECT_FALSE(Menus().AnchorToGraph->isChecked());
}

TEST_F(Drawing, TheDrawingMenuHoldsThePopupsOwnItems) {
    // The comparison is of QAction pointers: both menus hold the same action objects, so a checked
    // or disabled item is the same in both without any copying.
    EXPECT_EQ(window->Menu().Text1->actions(), Menus().DrawingTextPopup->actions());
    EXPECT_EQ(window->Menu().Line1->actions(), Menus().LinePopupMenu->actions());
    EXPECT_FALSE(Menus().Alignment1->menuAction()->isVisible());
    EXPECT_TRUE(window->Menu().Text1->menuAction()->isEnabled());
    EXPECT_TRUE(Menus().TransparentItem->isChecked());
    // The background colour is of use for an opaque box alone, so its item follows the Transparent
    // item.
    EXPECT_FALSE(Menus().TextBackgroundColorItem->isEnabled());
    Menus().TransparentItem->trigger();
    EXPECT_TRUE(Menus().TextBackgroundColorItem->isEnabled());
}

TEST_F(Drawing, AColourChosenWithNothingSelectedOnlySetsTheDefault) {
    TMovableLabel& old = NewBox({100, 60}, "old");
    // A right click on the tool button chooses the tool, clears the selection and opens the popup,
    // so what is picked there applies to the next box and not to the old one.
    QTest::mouseClick(window->findChild<QToolButton*>("DrawingTextButton"), Qt::RightButton);
    EXPECT_EQ(window->View()->GetMouseMode(), TMouseMode::Text);
    EXPECT_TRUE(Menus().DrawingTextPopup->isVisible());
    Menus().DrawingTextPopup->close();
    EXPECT_EQ(commands->CurrentObject(), nullptr);
    EXPECT_FALSE(old.Selected());
    // Replaces the modal colour dialog. Returning true stands for OK, with the chosen colour
    // written into the first argument.
    commands->ChooseColor = [](TColor& c, const TColor*) {
        c = kColorRed;
        return true;
    };
    Menus().DrawingTextColorItem->trigger();
    EXPECT_EQ(commands->DefaultTextColor(), kColorRed);
    // Text and lines have separate default colours, and the old box keeps the one it was made
    // with.
    EXPECT_EQ(commands->DefaultLineColor(), kColorBlack);
    EXPECT_EQ(old.FontColor(), kColorBlack);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::keyClicks(editor, "red");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(Objects().Stack().back()->FontColor(), kColorRed);
}

TEST_F(Drawing, TheFontDialogsApplyReachesTheSelectionAndCancelKeepsIt) {
    TMovableLabel& b = NewBox({100, 60}, "font");
    QTest::mouseClick(box, Qt::LeftButton, {}, Inside(b));
    TDrawingFont big;
    big.PixelSize = 30;
    // Replaces the font dialog: it receives the starting font and a function that does the work of
    // the Apply button. Returning false stands for Cancel.
    commands->ChooseFont = [&](TDrawingFont& f,
                               const std::function<void(const TDrawingFont&)>& apply) {
        EXPECT_EQ(f, TDrawingFont{});
        apply(big);
        return false;  // cancelled after Apply
    };
    const int before = b.Height();
    Menus().Font2->trigger();
    EXPECT_EQ(b.Font().PixelSize, 30);
    EXPECT_GT(b.Height(), before);
    EXPECT_EQ(commands->DialogFont().PixelSize, 30) << "new boxes take it too";
}

TEST_F(Drawing, FindEquationGraphsTheSelectedLinesAndRefusesAVerticalOne) {
    const struct {
        Real x1, y1, x2, y2;
        // Slope and intercept by hand: (0, 0) to (2, 1) gives 1 / 2 and 0; (0, 1) to (1, 2) gives
        // 1 and 1; (0, -2) to (1, -1.5) gives 0.5 and -2. A zero intercept and a factor of one are
        // left out of the text, while a negative intercept keeps its plus sign.
        const char* text;
    } cases[] = {{0, 0, 2, 1, "0.5x"}, {0, 1, 1, 2, "x + 1"}, {0, -2, 1, -1.5L, "0.5x + -2"}};
    for (const auto& c : cases) {
        TDrawingLine& line = NewLine({100, 100}, {150, 120});
        // The world ends are written directly, since ends dragged in whole pixels would seldom
        // give such round numbers. PlaceFromWorld then brings the pixel position in line with
        // them.
        line.WorldX1 = c.x1;
        line.WorldY1 = c.y1;
        line.WorldX2 = c.x2;
        line.WorldY2 = c.y2;
        line.PlaceFromWorld();
        ASSERT_TRUE(Menus().FindEquation1->isEnabled());
        Menus().FindEquation1->trigger();
        const TGraphListModel& model = *window->Entry()->Model();
        ASSERT_GE(model.Count(), 2);
        // The last entry of the list is the blank line for new graphs, so the equation just added
        // is the one before it.
        EXPECT_EQ(model.Text(model.Count() - 2), c.text);
        // Without this the line of this round would stay selected and the item could not be seen
        // to go disabled.
        Objects().DeselectAll();
        EXPECT_FALSE(Menus().FindEquation1->isEnabled());
    }
    TDrawingLine& vertical = NewLine({300, 50}, {300, 150});
    (void)vertical;
    Menus().FindEquation1->trigger();
    EXPECT_EQ(messages, QStringList{"No equation for a vertical line"});
}

TEST_F(Drawing, BoxesAndLinesAreSavedAndOpenedAsTheyWere) {
    TMovableLabel& b = NewBox({100, 60}, "saved");
    b.SetAlignment(TTextAlign::Right);
    TDrawingLine& line = NewLine({100, 100}, {250, 140});
    line.Arrows = 2;
    QTemporaryDir dir;
    const QString file = dir.filePath("drawing.qvs");
    EXPECT_TRUE(window->FileCommands()->SaveStatusFile(file));
    // The state is taken before New, which deletes the objects; b and line must not be used after
    // that.
    const TStatus saved = TakeStatus(window->Work());
    window->FileCommands()->New1Click();
    EXPECT_TRUE(Objects().Empty());
    ASSERT_TRUE(window->OpenStatusFile(file));
    ASSERT_EQ(Objects().Count(), 2u);
    EXPECT_TRUE(Objects().Stack().front()->IsLine()) << "the line stays at the bottom";
    const TStatus opened = TakeStatus(window->Work());
    // Comparing the status covers the stored fields at once, among them the alignment and the
    // arrows changed above.
    EXPECT_EQ(opened.TextBoxes, saved.TextBoxes);
    EXPECT_EQ(opened.Lines, saved.Lines);
    // Opened objects take the mouse like new ones.
    TMovableLabel& back = *Objects().Stack().back();
    QTest::mouseClick(box, Qt::LeftButton, {}, Inside(back));
    EXPECT_TRUE(back.Selected());
}

TEST_F(Drawing, ADragMovesObjectsOverTheSamePicture) {
    // Ten curves give the picture some content before its cache key is taken.
    for (int i = 0; i < 10; ++i) {
        window->findChild<QLineEdit*>("FuncEntryField")
            ->setText(QStringLiteral("sin x + %1").arg(i));
        QTest::keyClick(window->findChild<QLineEdit*>("FuncEntryField"), Qt::Key_Return);
    }
    TMovableLabel& b = NewBox({100, 60}, "over");
    QTest::mouseClick(box, Qt::LeftButton, {}, Inside(b));
    // The key of a cached image changes when the image is altered or replaced, so an equal key
    // afterwards means that the drag did not draw the graphs again.
    const qint64 picture = window->View()->GraphPicture().cacheKey();
    QTest::mousePress(box, Qt::LeftButton, {}, Inside(b));
    // Inside(b) is worked out anew in each step and has already moved with the box. Each step
    // therefore adds one pixel, and 20 steps take Left from 100 to 120.
    for (int step = 1; step <= 20; ++step) QTest::mouseMove(box, Inside(b) + QPoint(1, 1));
    QTest::mouseRelease(box, Qt::LeftButton, {}, Inside(b));
    // Lets paint requests that are still waiting run before the key is compared.
    QApplication::processEvents();
    EXPECT_EQ(window->View()->GraphPicture().cacheKey(), picture) << "no new picture for a drag";
    EXPECT_EQ(b.Left(), 120);
}

TEST_F(Drawing, ObjectsHiddenByAnotherGraphTypeLeaveTheSelection) {
    TMovableLabel& b = NewBox({100, 60}, "x");
    QTest::mouseClick(box, Qt::LeftButton, {}, Inside(b));
    ASSERT_TRUE(b.Selected());
    window->Menu().Polar1->trigger();
    EXPECT_FALSE(b.Selected());
    box->setFocus();
    // The hidden box is no longer selected, so Delete must leave it alone. Otherwise a key press
    // could remove something the user cannot see.
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(Objects().Count(), 1u);
}

TEST_F(Drawing, TheBackgroundColourOffersTheGraphsBackgroundFirst) {
    TMovableLabel& b = NewBox({100, 60}, "x");
    QTest::mouseClick(box, Qt::RightButton, {}, Inside(b));
    Menus().DrawingTextPopup->close();
    Menus().TransparentItem->trigger();
    EXPECT_FALSE(b.Transparent());
    ASSERT_TRUE(Menus().TextBackgroundColorItem->isEnabled());
    // A start value unlike the expected white, so a callback that got no first colour would fail
    // the check below.
    TColor offered = 0x123456;
    commands->ChooseColor = [&](TColor& c, const TColor* first) {
        if (first) offered = *first;
        c = kColorGreen;
        return true;
    };
    Menus().TextBackgroundColorItem->trigger();
    EXPECT_EQ(offered, kColorWhite);
    EXPECT_EQ(b.Color(), kColorGreen);
    EXPECT_EQ(commands->DefaultTextBackground(), kColorGreen);
}

TEST_F(Drawing, TheFontDialogHasAnApplyButton) {
    TMovableLabel& b = NewBox({100, 60}, "x");
    QTest::mouseClick(box, Qt::LeftButton, {}, Inside(b));
    bool applied = false;
    // Triggering the menu item blocks in the modal dialog. The timer has to be set first, and its
    // function then runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentFont().family(), QStringLiteral("Liberation Sans"));
        QFont f = dialog->currentFont();
        f.setPixelSize(24);
        dialog->setCurrentFont(f);
        auto* apply = dialog->findChild<QPushButton*>("ApplyBtn");
        ASSERT_NE(apply, nullptr);
        apply->click();
        applied = b.Font().PixelSize != 13;
        EXPECT_EQ(b.Font().Family, "Arial") << "the family was not changed";
        dialog->reject();
    });
    Menus().Font2->trigger();
    EXPECT_TRUE(applied);
    EXPECT_NE(b.Font().PixelSize, 13) << "Cancel keeps what Apply did";
}

TEST_F(Drawing, EveryDragStepAndEditCountsAsAChange) {
    TMovableLabel& b = NewBox({100, 60}, "x");
    // The box itself is now part of the unchanged state, so a question later on can come from the
    // drag alone.
    window->FileCommands()->MarkUnchanged();
    EXPECT_TRUE(window->FileCommands()->CanDiscard());
    QTest::mouseClick(box, Qt::LeftButton, {}, Inside(b));
    Drag(Inside(b), Inside(b) + QPoint(5, 0));
    int asked = 0;
    // Takes the place of the fixture's hook and captures a local counter. TearDown clears it
    // before the window is destroyed, so it is not called from there after the counter is gone.
    SetMessageHook([&](const QString&, const QString&) {
        ++asked;
        return QMessageBox::Cancel;
    });
    // Cancel makes CanDiscard return false, and the counter shows that the question was asked
    // exactly once.
    EXPECT_FALSE(window->FileCommands()->CanDiscard());
    EXPECT_EQ(asked, 1);
}

}  // namespace
