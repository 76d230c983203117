// The Calculate commands, the Trace tool and the Table of Values in the running main window:
// bounds by clicks, a drag and the dialog, results in the read-out, the status line and the
// marks, and the marks going when the window changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "analysis_commands.h"
#include "calc_bounds_dlg.h"
#include "focus_paint_box.h"
#include "graph_list_box.h"
#include "graph_toolbar.h"
#include "kx_main_window.h"
#include "number_edit.h"
#include "status_area.h"
#include "table_of_values_dlg.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Opens a real main window for each test and works it with simulated clicks, keys and menu
// actions, then reads the results back from TAnalysisCommands and the visible labels. A typical
// test enters graphs with Graphs, starts a command with Trigger, supplies bounds by mouse or
// through AnswerDialog, and checks the result text, marks and status line together. Graphs leaves
// the first graph selected, and the commands work on the selected graph. Error sentences are
// gathered in errors through a hook.
class AnalysisCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<TKxMainWindow>(QStringList{});
        window->resize(820, 600);
        window->show();
        // The window has to be on screen before mouse positions are worked out, as they depend on
        // the size of the graph area.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        func = window->findChild<QLineEdit*>("FuncEntryField");
        list = window->findChild<TGraphListBox*>("GraphExpressionListBox");
        box = window->findChild<TFocusPaintBox*>("GraphPaintBox");
        status = window->findChild<QLabel*>("StatusLine");
        coords = window->findChild<QLabel*>("CoordsPanel");
        // The widgets are looked up by object name, and findChild returns null for a name that
        // does not exist. Stopping here keeps the test bodies from using a null pointer.
        ASSERT_TRUE(func && list && box && status && coords);
        commands = window->AnalysisCommands();
        // Collects the sentences so that a test can compare them, or check that there were none.
        commands->ErrorHook = [this](const QString& m) { errors << m; };
    }

    // Enters the graphs on the blank lines and selects the first.
    void Graphs(std::initializer_list<const char*> texts) {
        // The blank line is the last one in the list. Its index is read again on each pass because
        // the list grows with every graph entered.
        for (const char* t : texts) {
            list->SetSelectedIndex(window->Entry()->Model()->Count() - 1);
            window->Entry()->LoadGraphEntry();
            func->setFocus();
            func->setText(QString::fromLatin1(t));
            QTest::keyClick(func, Qt::Key_Return);
        }
        Select(0);
    }
    // Setting the index alone is not enough: the entry is loaded to make the line current, and the
    // menus are updated because which commands are enabled depends on the graph.
    void Select(int line) {
        list->SetSelectedIndex(line);
        window->Entry()->LoadGraphEntry();
        ASSERT_EQ(window->SelectedGraphLine(), line);
        window->UpdateMenus();
    }
    // The pixel column whose middle lies nearest to world x.
    QPoint At(Real x, Real y = 0) const {
        // The mapping is fetched on each call, so positions stay right after a zoom. With a width
        // of 800 and x from -10 to 10, x = 3 falls on column 13 * 800 / 20 = 520.
        const TGraphMapping m = window->View()->Mapping();
        return QPoint(static_cast<int>(std::lround((x - m.XMin) * m.W / (m.XMax - m.XMin))),
                      m.WorldToPixelY(y));
    }
    void Trigger(QAction* action) {
        // QAction::trigger does nothing on a disabled action, so without this check a test would
        // fail later and less clearly.
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
    }
    // Answers the next bounds dialog with the texts and OK.
    void AnswerDialog(const QString& left, const QString& right = {}) {
        // Must be called before the step that opens the dialog. The timer fires once events are
        // processed again, which is when the dialog is already up and waiting for input.
        QTimer::singleShot(0, [this, left, right] {
            TCalcBoundsDlg* dlg = commands->BoundsDialog();
            ASSERT_TRUE(dlg && dlg->isVisible());
            Type(dlg->findChild<TNumberEdit*>("LeftEdit"), left);
            // An empty right text leaves that field alone, for commands that ask for a single
            // value.
            if (!right.isEmpty()) Type(dlg->findChild<TNumberEdit*>("RightEdit"), right);
            dlg->findChild<QPushButton*>("OKBtn")->click();
        });
    }
    // Selecting the old content first makes the typed keys replace it. Real key events are sent,
    // so the field reacts as it does to a user.
    static void Type(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // Owns the window; the plain pointers below refer to parts of it and are valid only while it
    // lives.
    std::unique_ptr<TKxMainWindow> window;
    TAnalysisCommands* commands = nullptr;
    QLineEdit* func = nullptr;
    TGraphListBox* list = nullptr;
    TFocusPaintBox* box = nullptr;
    QLabel *status = nullptr, *coords = nullptr;
    QStringList errors;
};

// The first click leaves the command waiting with one bound marked; the second one runs it and
// replaces the wait with a result.
TEST_F(AnalysisCommands, ZeroFromTwoClickedBounds) {
    Graphs({"x^2-2"});
    Trigger(window->Menu().Zero1);
    EXPECT_TRUE(commands->Waiting());
    EXPECT_TRUE(status->text().startsWith("Zero: click the left bound"));
    QTest::mouseClick(box, Qt::LeftButton, {}, At(0));
    ASSERT_EQ(commands->Marks().Bounds.size(), 1u);
    EXPECT_EQ(commands->Marks().Bounds[0], 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, At(3));
    EXPECT_FALSE(commands->Waiting());
    // y is a tiny rounding remainder, not exactly 0, so the comparison stops before its digits.
    EXPECT_TRUE(commands->ResultText().startsWith("x=1.4142135623731 y="))
        << commands->ResultText().toStdString();
    EXPECT_TRUE(status->text().startsWith("Zero between 0 and 3: x=1.4142135623731"));
    // The read-out and the stored result must show the same text.
    EXPECT_EQ(coords->text(), commands->ResultText());
    ASSERT_EQ(commands->Marks().Points.size(), 1u);
    EXPECT_TRUE(errors.isEmpty());
}

// Pressing the button sets the left bound and releasing it sets the right one, so a single drag
// from 0 to 3 gives the area 9 under x^2.
TEST_F(AnalysisCommands, IntegralByDragIsShadedUntilTheWindowChanges) {
    Graphs({"x^2"});
    Trigger(window->Menu().Integral1);
    QTest::mousePress(box, Qt::LeftButton, {}, At(0));
    QTest::mouseMove(box, At(1.5));
    QTest::mouseRelease(box, Qt::LeftButton, {}, At(3));
    EXPECT_EQ(commands->ResultText(), "integral=9");
    EXPECT_FALSE(commands->Marks().Area.empty());
    // A new command drops the shading, and the number with it; Esc keeps it dropped.
    Trigger(window->Menu().Zero1);
    // The old result goes as soon as a new command starts, before any bound is given.
    EXPECT_FALSE(commands->Marks().HasResult());
    EXPECT_NE(coords->text(), "integral=9");
    // Ends the waiting Zero command, so the next drag belongs to the integral alone.
    QTest::keyClick(box, Qt::Key_Escape);
    Trigger(window->Menu().Integral1);
    // No move is sent this time: press and release are enough to give both bounds.
    QTest::mousePress(box, Qt::LeftButton, {}, At(0));
    QTest::mouseRelease(box, Qt::LeftButton, {}, At(3));
    ASSERT_EQ(commands->ResultText(), "integral=9");
    // Zooming changes the window: the shading goes with the next picture.
    window->findChild<QToolButton*>("ZoomInButton")->click();
    EXPECT_FALSE(commands->Marks().HasResult());
    // ... and so does its number in the read-out, which no longer matches a mark.
    EXPECT_NE(coords->text(), "integral=9");
}

// While a command waits for clicks, Return in the graph area opens the bounds dialog instead.
TEST_F(AnalysisCommands, MinimumFromTheDialog) {
    Graphs({"x^3-3x"});
    Trigger(window->Menu().Minimum1);
    box->setFocus();
    // Queued ahead of the Return key, which does not come back until the dialog has been answered.
    AnswerDialog("0", "3");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(commands->ResultText(), "x=1 y=-2");
}

// With the first graph selected, the second one serves as the other curve without being asked for.
TEST_F(AnalysisCommands, IntersectionWithTheNextGraphAndSlopeByAClick) {
    Graphs({"cos x", "x"});
    Trigger(window->Menu().Intersection1);
    AnswerDialog("0", "1");
    commands->AskBounds(TCalcCommand::Intersection);
    EXPECT_EQ(commands->ResultText(), "x=0.739085133215161 y=0.739085133215161");
    // Bounds given by clicks pick the other graph silently, so the status line names it.
    EXPECT_EQ(status->text(),
              "Intersection with Y2 between 0 and 1: x=0.739085133215161 y=0.739085133215161");

    Select(1);
    // A slope needs one x, so a single click finishes the command. The result gives the point as
    // well as dy/dx.
    Trigger(window->Menu().dydx1);
    QTest::mouseClick(box, Qt::LeftButton, {}, At(2));
    EXPECT_EQ(commands->ResultText(), "x=2 y=2 dy/dx=1");
}

// Calls Calculate directly, without clicks or a dialog. It returns whether there is an answer, and
// a failure must reach the error hook, the status line and the read-out.
TEST_F(AnalysisCommands, FailuresAreSentences) {
    Graphs({"1/x"});
    // Value uses one x, passed here as both bounds.
    ASSERT_TRUE(commands->Calculate(TCalcCommand::Value, 2, 2));
    EXPECT_EQ(coords->text(), "x=2 y=0.5");
    EXPECT_FALSE(commands->Calculate(TCalcCommand::Zero, -1, 1));
    // Comparing the whole list also shows that the successful call before it reported nothing.
    EXPECT_EQ(errors, QStringList{"No zero found between -1 and 1"});
    EXPECT_EQ(coords->text(), "");  // the earlier result has no mark any more
    EXPECT_FALSE(commands->Calculate(TCalcCommand::Value, 0, 0));
    EXPECT_EQ(errors.back(), "The function is not defined at x = 0");
    EXPECT_EQ(status->text(), errors.back());
    EXPECT_FALSE(commands->Marks().HasResult());
}

// A parametric graph has a value and a slope at t, but the Zero and Integral items must be
// disabled for it.
TEST_F(AnalysisCommands, ParametricValueAndTheCartesianOnlyItems) {
    window->GraphTypeMenuItemClick(kParametricGraph);
    QLineEdit* parX = window->findChild<QLineEdit*>("ParXEdit");
    QLineEdit* parY = window->findChild<QLineEdit*>("ParYEdit");
    parX->setFocus();
    parX->setText("cos t");
    parY->setText("sin t");
    QTest::keyClick(parY, Qt::Key_Return);
    Select(0);
    EXPECT_TRUE(window->Menu().Value1->isEnabled());
    EXPECT_TRUE(window->Menu().dydx1->isEnabled());
    EXPECT_FALSE(window->Menu().Zero1->isEnabled());
    EXPECT_FALSE(window->Menu().Integral1->isEnabled());
    // Value opens its dialog straight from the menu here, so the answer has to be queued before
    // the trigger. The field accepts an expression such as pi/2.
    AnswerDialog("pi/2");
    Trigger(window->Menu().Value1);
    // cos(pi/2) is not exactly 0 in floating point, so the digits of x are left out of the
    // comparison; y rounds to 1.
    EXPECT_TRUE(commands->ResultText().startsWith("t=1.5707963267949 x="))
        << commands->ResultText().toStdString();
    EXPECT_TRUE(commands->ResultText().endsWith(" y=1"));
    ASSERT_TRUE(commands->Calculate(TCalcCommand::Slope, 0, 0));
    // On the circle at t = 0, dx/dt is 0 and dy/dt is 1. A quotient cannot be formed, and the text
    // names the vertical tangent in its place.
    EXPECT_EQ(commands->ResultText(), "t=0 dx/dt=0 dy/dt=1 (vertical tangent)");
}

// Tracing starts at once on the selected graph, follows the pointer's x, and takes keys: Left or
// Right style steps along the curve, Up and Down between graphs, and typed text as an x to jump
// to.
TEST_F(AnalysisCommands, TraceSnapsMovesAndJumps) {
    Graphs({"x^2", "-x"});
    QToolButton* trace = window->findChild<QToolButton*>("TraceButton");
    ASSERT_TRUE(trace);
    QTest::mouseClick(trace, Qt::LeftButton);
    ASSERT_TRUE(commands->Tracing());
    ASSERT_TRUE(commands->TracePoint());
    EXPECT_EQ(commands->TraceCurve().Line, 0);
    EXPECT_EQ(commands->TracePoint()->X, 0);  // the middle of the default window

    // The pointer is put at height 7 on purpose, away from the curve's value 4 at x = 2.
    QTest::mouseMove(box, At(2, 7));
    EXPECT_EQ(commands->TracePoint()->X, 2);
    EXPECT_EQ(commands->TracePoint()->Y, 4);  // snapped to the curve, not the pointer
    EXPECT_EQ(coords->text(), "Y1 x=2 y=4");
    ASSERT_TRUE(commands->Marks().Cursor);

    QTest::keyClick(box, Qt::Key_Right);
    // One key press moves by a small step, here less than 0.1.
    EXPECT_GT(commands->TracePoint()->X, 2);
    EXPECT_LT(commands->TracePoint()->X, 2.1L);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(commands->TraceCurve().Line, 1);
    // The point has to be recomputed on the new curve -x and not keep the height it had on x^2.
    EXPECT_EQ(commands->TracePoint()->Y, -commands->TracePoint()->X);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(commands->TraceCurve().Line, 0);

    // The typed characters are gathered and shown in the status line; nothing moves until Return.
    QTest::keyClicks(box, "2pi");
    EXPECT_EQ(status->text(), "Trace: go to x = 2pi");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(commands->TracePoint()->X, 2 * kPi);

    // An expression that does not parse gives its error in the status line and leaves the point
    // where it was.
    QTest::keyClicks(box, "1/");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(status->text(), "Trace: No right operand");
    EXPECT_EQ(commands->TracePoint()->X, 2 * kPi);

    // Choosing another tool ends tracing and takes the cursor mark away.
    QTest::mouseClick(window->findChild<QToolButton*>("ArrowButton"), Qt::LeftButton);
    EXPECT_FALSE(commands->Tracing());
    EXPECT_FALSE(commands->Marks().Cursor);
}

// Tracing starts at x = 0, where 1/x has no value. The point still exists and carries its x, but
// it is not Defined: the read-out gives the reason and no cursor is drawn.
TEST_F(AnalysisCommands, TraceShowsWhereTheCurveFails) {
    Graphs({"1/x"});
    QTest::mouseClick(window->findChild<QToolButton*>("TraceButton"), Qt::LeftButton);
    ASSERT_TRUE(commands->TracePoint());
    EXPECT_FALSE(commands->TracePoint()->Defined);
    EXPECT_EQ(coords->text(), "Y1 x=0 Division by zero");
    EXPECT_FALSE(commands->Marks().Cursor);
}

TEST_F(AnalysisCommands, TableOfValuesFollowsTheGraphs) {
    Graphs({"x^2", "(1,2)x"});
    Trigger(window->Menu().TableofValues1);
    TTableOfValuesDlg* table = commands->TableWindow();
    ASSERT_TRUE(table && table->isVisible());
    auto* grid = table->findChild<QTableView*>("ValuesGrid");
    // One column for x, one for x^2 and two for the list-valued (1,2)x.
    EXPECT_EQ(grid->model()->columnCount(), 4);
    // Hiding a graph takes its column away.
    window->findChild<QCheckBox*>("GraphVisibleCheckBox")->click();
    EXPECT_EQ(grid->model()->columnCount(), 3);
    table->close();
}

}  // namespace
