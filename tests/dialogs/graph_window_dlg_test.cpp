// TGraphWindowDlg: validation messages and focus, the angle conversion, enabled states, hints,
// the automatic settings popup, and filling and reading.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "color_button.h"
#include "data_list.h"
#include "expr_settings.h"
#include "graph_window_dlg.h"
#include "gui_helpers.h"
#include "number_edit.h"

namespace {

// Exercises a dialog that edits the bounds, spacings, colours and grid options of a graph window.
// The fixture fills it with the defaults and collects error messages in a list, so OK can be
// clicked without a modal box opening. Tests then type or click like a user and check the
// messages, the focus, the status line and the settings that Read writes. Number texts depend on
// the process-wide expression settings, which SetUp therefore sets before filling. The last test
// runs the dialog modally and answers its real error box from a timer.
class GraphWindowDlgTest : public DialogTest<TGraphWindowDlg> {
  protected:
    void SetUp() override {
        ApplyExprSettings({false, -1});
        dlg.ErrorBox = [this](const QString& message) { errors << message; };
        dlg.Fill(DefaultWindowSettings());
        ShowActive(&dlg);
    }

    // The line shows either the hint of the focused control or, for an invalid entry, that field's
    // error.
    QString Status() { return Child<QLabel>(&dlg, "StatusLine")->text(); }
    QWidget* Focused() { return QApplication::focusWidget(); }
};

struct RefusedCase {
    const char* field;
    const char* text;
    const char* message;
    int caret;  // -1: not an invalid entry
};

TEST_F(GraphWindowDlgTest, RefusesWithTheMessageAtTheFaultyField) {
    // Gives the name WINLIST a meaning, so that the case below is an entry that names a list where
    // a single number is needed.
    TDataList* list = NewDataList("WINLIST");
    for (Real v : {1, 2, 3}) list->Add(v);
    const RefusedCase cases[] = {
        {"XMaxEdit", "5", "The left boundry of the window must be less than the right", -1},
        {"YMinEdit", "10", "The bottom boundry of the window must be less than the top", -1},
        {"XSclEdit", "0", "The X axis/grid spacing must be greater than zero", -1},
        {"YSclEdit", "-1", "The Y axis/grid spacing must be greater than zero", -1},
        {"RadSclEdit", "0", "The radial axis/grid spacing must be greater than zero", -1},
        {"AngSclEdit", "0", "The angular grid spacing must be greater than zero", -1},
        {"YMaxEdit", "2+1/0", "Division by zero", 2},
        {"XMinEdit", "WINLIST", "Entry must be a number", 0},
        {"RadSclEdit", "1+", "No right operand", 1},
    };
    for (const auto& c : cases) {
        // Clears the previous case's bad entry, so that exactly one message can be expected for
        // each case.
        dlg.Fill(DefaultWindowSettings());
        // Makes both bounds 5: equal bounds are refused as well, not just reversed ones.
        if (std::string(c.field) == "XMaxEdit") Type("XMinEdit", "5");
        Type(c.field, c.text);
        errors.clear();
        ClickOk();
        ASSERT_EQ(errors.size(), 1) << c.field << " " << c.text;
        EXPECT_EQ(errors[0], c.message) << c.text;
        EXPECT_TRUE(dlg.isVisible()) << c.text;
        // A wrong order of the bounds is shown at the lower one, even when the upper one was typed
        // last. The XMaxEdit case therefore expects the focus in XMinEdit; the other cases expect
        // it in the field they typed in.
        const char* focusField = std::string(c.field) == "XMaxEdit"   ? "XMinEdit"
                                 : std::string(c.field) == "YMinEdit" ? "YMinEdit"
                                                                      : c.field;
        EXPECT_EQ(Focused(), Field(focusField)) << c.text;
        // Carets count from 0: in "2+1/0" the 2 is the place before the 1, where the failing
        // division starts, and in "1+" the 1 is the place before the plus sign.
        if (c.caret >= 0) {
            EXPECT_EQ(Field(c.field)->cursorPosition(), c.caret) << c.text;
            EXPECT_EQ(Status(), c.message) << "the status line shows the field's error";
        }
    }
    // The test made the list, so it also removes it, and the name does not stay defined for later
    // tests.
    DeleteDataList(list);
}

// Bounds that are numbers each but whose difference is not: refused, nothing taken over.
TEST_F(GraphWindowDlgTest, RefusesBoundsTooFarApart) {
    // Each bound just fits into a long double with a 15-bit exponent, whose largest value is about
    // 1.19E4932. Their difference of 2.2E4932 does not fit and becomes infinite, so the width of
    // the window could not be computed with.
    Type("XMinEdit", "-1.1E4932");
    Type("XMaxEdit", "1.1E4932");
    ClickOk();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "The left and right boundaries of the window are too far apart");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Focused(), Field("XMinEdit"));
}

TEST_F(GraphWindowDlgTest, EnterInAFieldChecksAndAcceptsLikeOk) {
    Type("XMinEdit", "2+3");
    Type("XMaxEdit", "6");
    // The focus is still in XMaxEdit, so its text has not been converted by leaving the field; the
    // check itself has to do that before it compares 5 with 6.
    QTest::keyClick(Field("XMaxEdit"), Qt::Key_Return);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    TWindowSettings s;
    dlg.Read(s);
    EXPECT_EQ(s.XMin, 5);
    EXPECT_EQ(s.XMax, 6);
}

// Spacings are checked only as far as something drawn needs them. The zero is let through here,
// but Read skips it, so no caller ever gets a spacing of zero this way.
TEST_F(GraphWindowDlgTest, WithAxesAndGridHiddenASpacingOfZeroPassesButIsNotStored) {
    Child<QCheckBox>(&dlg, "ShowAxes")->setChecked(false);
    Child<QCheckBox>(&dlg, "ShowGrid")->setChecked(false);
    Type("XSclEdit", "0");
    Type("YSclEdit", "3");
    ClickOk();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    TWindowSettings s;
    // Neither the typed 0 nor the default 1, so finding 2 afterwards proves that Read left the
    // field alone.
    s.XScl = 2;
    dlg.Read(s);
    EXPECT_EQ(s.XScl, 2);
    EXPECT_EQ(s.YScl, 3);
    EXPECT_FALSE(s.ShowAxes);
}

// The entry 1/0 is invalid, but its message belongs to OK: Cancel closes the dialog without
// calling ErrorBox.
TEST_F(GraphWindowDlgTest, CancelChecksNothing) {
    Type("XMinEdit", "1/0");
    Click(Child<QPushButton>(&dlg, "CancelBtn"));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(GraphWindowDlgTest, TheAngularSpacingFollowsTheUnit) {
    auto* radians = Child<QRadioButton>(&dlg, "GridRadians");
    auto* degrees = Child<QRadioButton>(&dlg, "GridDegrees");
    Type("AngSclEdit", "30");
    ASSERT_TRUE(degrees->isChecked());
    // 30 degrees * pi / 180 = 0.5235987755982988. The value keeps its full precision, while the
    // text shows 15 significant digits.
    Click(radians);
    EXPECT_NEAR(static_cast<double>(Field("AngSclEdit")->RealNumber()), 0.5235987755982988, 1e-15);
    EXPECT_EQ(Field("AngSclEdit")->text(), "0.523598775598299");
    // A second conversion would turn 0.5236 into about 0.0091.
    Click(radians);
    EXPECT_NEAR(static_cast<double>(Field("AngSclEdit")->RealNumber()), 0.5235987755982988, 1e-15)
        << "clicking the checked unit again converts nothing";
    Click(degrees);
    EXPECT_EQ(Field("AngSclEdit")->text(), "30");

    // With 4 decimals only the text gets shorter. SetUp puts the setting back to -1 before the
    // next test of this fixture.
    ApplyExprSettings({false, 4});
    Click(radians);
    EXPECT_EQ(Field("AngSclEdit")->text(), "0.5236");
}

TEST_F(GraphWindowDlgTest, FillingAnotherUnitConvertsNothing) {
    TWindowSettings s;
    s.GridInDegrees = false;
    s.AngScl = 0.25L;
    // Fill switches the unit from degrees to radians by code. The spacing given with it is already
    // in radians, so the conversion must run for a user's click and not for this change; otherwise
    // 0.25 would shrink to about 0.0044.
    dlg.Fill(s);
    EXPECT_TRUE(Child<QRadioButton>(&dlg, "GridRadians")->isChecked());
    EXPECT_EQ(Field("AngSclEdit")->RealNumber(), 0.25L);
    // Now the user changes the unit, and 0.25 * 180 / pi = 14.3239 is expected.
    Click(Child<QRadioButton>(&dlg, "GridDegrees"));
    EXPECT_NEAR(static_cast<double>(Field("AngSclEdit")->RealNumber()), 14.32394487827058, 1e-12);
}

// The values differ from one another among the bounds and among the colours, so two fields mixed
// up in Fill or Read would show. The fractions are exact in binary and can be compared with ==.
TEST_F(GraphWindowDlgTest, FillAndReadCarryEveryField) {
    TWindowSettings s;
    s.XMin = -1;
    s.XMax = 2;
    s.YMin = -3;
    s.YMax = 4;
    s.XScl = 0.5L;
    s.YScl = 0.25L;
    s.RadScl = 2;
    s.AngScl = 30;
    s.GridInDegrees = false;
    s.AxesColor = 0x0000FF;
    s.GridColor = 0x00FF00;
    s.BackgroundColor = 0x101010;
    s.ShowAxes = false;
    s.LabelEvery = 7;
    s.ShowGrid = true;
    s.SolidGrid = true;
    s.LabelTicks = false;
    s.TMax = 99;  // not the dialog's
    dlg.Fill(s);
    TWindowSettings back;
    dlg.Read(back);
    EXPECT_EQ(back.XMin, -1);
    EXPECT_EQ(back.XMax, 2);
    EXPECT_EQ(back.YMin, -3);
    EXPECT_EQ(back.YMax, 4);
    EXPECT_EQ(back.XScl, 0.5L);
    EXPECT_EQ(back.YScl, 0.25L);
    EXPECT_EQ(back.RadScl, 2);
    EXPECT_EQ(back.AngScl, 30);
    EXPECT_FALSE(back.GridInDegrees);
    EXPECT_EQ(back.AxesColor, 0x0000FFu);
    EXPECT_EQ(back.GridColor, 0x00FF00u);
    EXPECT_EQ(back.BackgroundColor, 0x101010u);
    EXPECT_FALSE(back.ShowAxes);
    EXPECT_EQ(back.LabelEvery, 7);
    EXPECT_TRUE(back.ShowGrid);
    EXPECT_TRUE(back.SolidGrid);
    EXPECT_FALSE(back.LabelTicks);
    // Still the default of back, not 99: settings that the dialog has no field for pass through
    // Read unchanged.
    EXPECT_EQ(back.TMax, 10);
}

TEST_F(GraphWindowDlgTest, EnabledStatesFollowTheBoxes) {
    auto* axes = Child<QCheckBox>(&dlg, "ShowAxes");
    auto* grid = Child<QCheckBox>(&dlg, "ShowGrid");
    QWidget* axesDependents[] = {Child<QCheckBox>(&dlg, "LabelTickMarks"),
                                 Child<QSpinBox>(&dlg, "AxesLabelIncEdit"),
                                 Child<QLabel>(&dlg, "TicksLabel")};
    QWidget* gridDependents[] = {Child<QRadioButton>(&dlg, "FullGrid"),
                                 Child<QRadioButton>(&dlg, "Dots")};
    ASSERT_TRUE(axes->isChecked());
    ASSERT_FALSE(grid->isChecked());
    for (QWidget* w : axesDependents) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : gridDependents) EXPECT_FALSE(w->isEnabled());
    // One click on each box turns both around: the axes go off and the grid comes on, so the two
    // groups must swap their states.
    Click(axes);
    Click(grid);
    for (QWidget* w : axesDependents) EXPECT_FALSE(w->isEnabled());
    for (QWidget* w : gridDependents) EXPECT_TRUE(w->isEnabled());
    TWindowSettings s;
    s.ShowAxes = true;
    // Fill has to bring the enabled states up to date too, without any click. The settings show
    // the axes and, by default, no grid, which is the opposite of what the clicks left.
    dlg.Fill(s);
    for (QWidget* w : axesDependents) EXPECT_TRUE(w->isEnabled());
    for (QWidget* w : gridDependents) EXPECT_FALSE(w->isEnabled());
}

TEST_F(GraphWindowDlgTest, TheStatusLineShowsTheFocusedControlsHint) {
    const std::pair<const char*, const char*> cases[] = {
        {"XMinEdit", "Minimum X in window"},
        {"YMaxEdit", "Maximum Y in window"},
        {"ShowGrid", "Display a grid"},
        {"LabelTickMarks", "Show values for tick marks on axes/grid"},
        {"XSclEdit", "Increment for tick marks on the X axis"},
        {"GridRadians", "Angle spacing in radians"},
        {"BackgroundColorButton", "Background color"},
        {"OKBtn", "Close the dialog box and accept changes"},
        {"CancelBtn", "Close the dialog box and ignore all changes"},
        {"HelpBtn", "Display on-line help"},
        {"RadSclEdit", ""},
    };
    for (const auto& [name, hint] : cases) {
        // Looked up as plain QWidget, so one loop serves edits, boxes and buttons alike.
        Child<QWidget>(&dlg, name)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Status(), hint) << name;
    }
    // Leaving the field converts the entry and marks it invalid. Coming back then shows the error
    // in place of the hint and sets the caret at the error, 2 being the place before the
    // parenthesis, instead of selecting the text.
    Type("XMinEdit", "2*(");
    Field("YMinEdit")->setFocus(Qt::TabFocusReason);
    Field("XMinEdit")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Status(), "Parentheses do not balance");
    EXPECT_EQ(Field("XMinEdit")->cursorPosition(), 2);
    EXPECT_FALSE(Field("XMinEdit")->hasSelectedText());
}

TEST_F(GraphWindowDlgTest, AutomaticSettingsRunTheOwnersRoutineOnTheFields) {
    std::vector<int> tags;
    // The order is lower left corner, then upper right: xMin, yMin, xMax, yMax. All four have the
    // same type, so swapped arguments would still compile. They are references, and what the
    // routine leaves in them goes back into the fields.
    dlg.ComputeAutoWindow = [&](Real& xMin, Real& yMin, Real& xMax, Real& yMax, int tag) {
        tags.push_back(tag);
        // The typed 1 has been converted before the routine runs. It then yields XMin 1 - 1 = 0
        // and XMax 2 * 10 = 20.
        EXPECT_EQ(xMin, 1);
        xMin -= 1;
        yMin = -2;
        xMax = 2 * xMax;
        yMax = 2;
    };
    Type("XMinEdit", "1");
    auto* popup = Child<QMenu>(&dlg, "AutoSettingsPopup");
    // Triggers the action directly; opening the popup would block in its own event loop.
    popup->findChild<QAction*>("Trigonometric1")->trigger();
    EXPECT_EQ(tags, std::vector<int>{1});
    TWindowSettings s;
    dlg.Read(s);
    EXPECT_EQ(s.XMin, 0);
    EXPECT_EQ(s.YMin, -2);
    EXPECT_EQ(s.XMax, 20);
    EXPECT_EQ(s.YMax, 2);
    EXPECT_EQ(s.XScl, 1) << "the dialog's spacings keep their values";

    QAction* fit = popup->findChild<QAction*>("FittoScatterplots1");
    dlg.SetFitToScatterplotsEnabled(false);
    EXPECT_FALSE(fit->isEnabled());
    dlg.SetFitToScatterplotsEnabled(true);
    EXPECT_TRUE(fit->isEnabled());
    // The number stored with an action tells the owner's routine which setting was chosen.
    EXPECT_EQ(fit->data().toInt(), 5);

    // All bounds are converted before the routine is called. One invalid bound stops the command,
    // so tags still holds just the first call.
    Type("YMaxEdit", "1/0");
    popup->findChild<QAction*>("DefaultWindowSettings1")->trigger();
    EXPECT_EQ(tags, std::vector<int>{1}) << "an invalid bound is shown, not used";
    EXPECT_EQ(errors, QStringList{"Division by zero"});
    EXPECT_EQ(Focused(), Field("YMaxEdit"));
}

TEST_F(GraphWindowDlgTest, HelpButtonAndF1) {
    std::vector<int> contexts;
    dlg.HelpHook = [&](int c) { contexts.push_back(c); };
    Click(Child<QPushButton>(&dlg, "HelpBtn"));
    QTest::keyClick(Field("XMinEdit"), Qt::Key_F1);
    // The popup has a help context of its own, 6, while the button and F1 in a field both give the
    // dialog's 7.
    QTest::keyClick(Child<QMenu>(&dlg, "AutoSettingsPopup"), Qt::Key_F1);
    EXPECT_EQ(contexts, (std::vector<int>{7, 7, 6}));
}

TEST_F(GraphWindowDlgTest, ColourButtonsOfferTheirColourAndTakeTheChosenOne) {
    auto* grid = Child<TColorButton>(&dlg, "GridColorButton");
    // Takes the place of the colour dialog, which would block the test. The chooser is given the
    // button's present colour and returns the new one, which the button keeps until Read fetches
    // it.
    grid->SetColorChooser([](uint32_t initial, QWidget*) -> std::optional<uint32_t> {
        EXPECT_EQ(initial, 0x808080u);
        return 0x0000FFu;
    });
    Click(grid);
    TWindowSettings s;
    dlg.Read(s);
    EXPECT_EQ(s.GridColor, 0x0000FFu);
}

// The real message box and a modal run: the box is answered by a timer.
TEST(GraphWindowDlgModal, EditShowsTheErrorBoxAndReadsBackOnOk) {
    ApplyExprSettings({false, -1});
    TGraphWindowDlg dlg;
    TWindowSettings s;
    QString boxText;
    // Tells which event the timer waits for: 0 the dialog, 1 the error box, 2 the dialog again
    // after the box has closed, 3 the end of the run.
    int step = 0;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // Only ticks with a modal window count, so at 20 ms each the limit is about 5 seconds.
        if (++ticks > 250) {  // stuck: end the modal runs instead of hanging the suite
            ADD_FAILURE() << "the dialog did not get through its steps, stuck at " << step;
            modal->close();
            return;
        }
        if (step == 0 && modal == &dlg) {
            auto* xMax = dlg.findChild<TNumberEdit*>("XMaxEdit");
            // The focus comes first, because entering a number field may replace its text; the
            // selection must cover the text that the keys are to overwrite.
            xMax->setFocus();
            xMax->selectAll();
            // An XMax of -20 lies left of the default XMin of -10, so OK must refuse it.
            QTest::keyClicks(xMax, "-20");
            step = 1;
            // Posted, so that this timer can answer the box the click opens.
            QTimer::singleShot(0, [&] { Click(dlg.findChild<QPushButton*>("OKBtn")); });
        } else if (step == 1 && modal != &dlg) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxText = box->windowTitle() + ": " + box->text();
                EXPECT_EQ(box->icon(), QMessageBox::Warning);
            }
            // Moves on even if the window was no message box; boxText then stays unset and the
            // comparison after Edit fails, instead of the run hanging.
            step = 2;
            modal->close();
        } else if (step == 2 && modal == &dlg) {
            // Back from the box: the refused bound has the focus, its text selected.
            auto* xMin = dlg.findChild<TNumberEdit*>("XMinEdit");
            // Asks the dialog for its own focus widget, which does not depend on the window being
            // active again right after the box has closed.
            EXPECT_EQ(dlg.focusWidget(), xMin);
            EXPECT_EQ(xMin->selectedText(), "-10");
            auto* xMax = dlg.findChild<TNumberEdit*>("XMaxEdit");
            xMax->selectAll();
            QTest::keyClicks(xMax, "20");
            step = 3;
            // Posted as well, so that this handler has returned before the dialog accepts and Edit
            // ends.
            QTimer::singleShot(0, [xMax] { QTest::keyClick(xMax, Qt::Key_Return); });
        }
    });
    timer.start(20);
    EXPECT_TRUE(dlg.Edit(s));
    EXPECT_EQ(boxText, "Error: The left boundry of the window must be less than the right");
    // Edit wrote the corrected bound into s; the refused -20 never reached it.
    EXPECT_EQ(s.XMax, 20);
    EXPECT_EQ(s.XMin, -10);
}

}  // namespace
