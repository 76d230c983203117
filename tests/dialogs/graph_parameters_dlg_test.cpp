// TGraphParametersDlg: validation messages and focus, the point-count confirmation, fill and read.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "expr_settings.h"
#include "graph_parameters_dlg.h"
#include "gui_helpers.h"
#include "number_edit.h"

namespace {

// Exercises a dialog that edits the parametric and polar T ranges, from typing in its fields to
// what Read hands back. The fixture puts lambdas in place of the error and question boxes, so
// messages land in lists and OK returns without a modal window. A test types, clicks OK and then
// looks at the lists, the focus and the dialog's result. The expression settings are shared by the
// whole process, so they are set before the fields are filled. The last two tests build their own
// dialog: one looks at it unfilled, the other runs it modally with the real question box.
class TValuesDlgTest : public DialogTest<TGraphParametersDlg> {
  protected:
    void SetUp() override {
        ApplyExprSettings({false, -1});
        dlg.ErrorBox = [this](const QString& message) { errors << message; };
        dlg.ConfirmBox = [this](const QString& message, int context) {
            questions << message;
            contexts.push_back(context);
            return answer;
        };
        dlg.Fill(DefaultWindowSettings());
        ShowActive(&dlg);
    }

    QStringList questions;
    std::vector<int> contexts;
    // Stands for No, so a test that expects a question and wants OK to go through must set it to
    // true first.
    bool answer = false;
};

struct TCase {
    const char* start;
    const char* stop;
    const char* step;
    const char* message;
    const char* focus;
};

TEST_F(TValuesDlgTest, RefusesWithTheMessageAtTheIncrement) {
    const char* order = "The final T value must be greater than the starting T value";
    const char* negative =
        "The increment must be greater than zero: a negative increment moves T away from the "
        "final T value";
    // The same rows run against both groups, so the parametric and the polar fields must give
    // identical messages.
    const TCase cases[] = {
        {"TMinEdit", "TMaxEdit", "TStepEdit", nullptr, nullptr},
        {"ThetaMinEdit", "ThetaMaxEdit", "ThetaStepEdit", nullptr, nullptr},
    };
    for (const auto& group : cases) {
        // The row "1-1" shows that the value is checked, not the text. In the row from 2 to 1 the
        // order of the bounds is at fault, yet the focus is still expected at the increment. "1/0"
        // has no value at all, so the conversion's own message appears.
        const struct {
            const char* start;
            const char* stop;
            const char* step;
            const char* message;
        } rows[] = {
            {"0", "1", "0", "The increment cannot be zero"},
            {"0", "1", "1-1", "The increment cannot be zero"},
            {"2", "1", "0.1", order},
            {"0", "1", "-0.1", negative},
            {"0", "1", "1/0", "Division by zero"},
        };
        for (const auto& r : rows) {
            // Back to valid defaults in both groups; otherwise the last bad T entry would still be
            // there in the Theta round and raise its own error.
            dlg.Fill(DefaultWindowSettings());
            Type(group.start, r.start);
            Type(group.stop, r.stop);
            Type(group.step, r.step);
            errors.clear();
            ClickOk();
            // Must stop the test here, because errors[0] below needs an entry.
            ASSERT_EQ(errors.size(), 1) << group.step << " " << r.step;
            EXPECT_EQ(errors[0], r.message) << group.step << " " << r.step;
            EXPECT_EQ(QApplication::focusWidget(), Field(group.step)) << r.step;
            // A valid entry is selected for typing over; an invalid one gets the caret at its
            // error instead.
            const bool invalid = !Field(group.step)->Valid();
            EXPECT_EQ(Field(group.step)->selectedText(),
                      invalid ? QString() : Field(group.step)->text())
                << r.step;
            EXPECT_TRUE(dlg.isVisible());
        }
    }
    // Refused values never get as far as the point-count question.
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(TValuesDlgTest, ErrorsInStartOrStopAreShownAtThatField) {
    Type("ThetaMaxEdit", "X");
    ClickOk();
    EXPECT_EQ(errors, QStringList{"Expressions with X are not allowed here"});
    EXPECT_EQ(QApplication::focusWidget(), Field("ThetaMaxEdit"));
    // The caret stands behind the X, at 1, not at the start of the text.
    EXPECT_EQ(Field("ThetaMaxEdit")->cursorPosition(), 1);
}

// Only a start above the stop is refused: a range from 3 to 3 passes.
TEST_F(TValuesDlgTest, EqualStartAndStopAreAccepted) {
    Type("TMinEdit", "3");
    Type("TMaxEdit", "3");
    ClickOk();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(TValuesDlgTest, ManyPointsAskAndNoKeepsTheDialogOpenAtTheIncrement) {
    Type("TMinEdit", "0");
    Type("TMaxEdit", "1000");
    // 1000 / 0.125 = 8000 points, enough to bring up the question. The step is a binary fraction,
    // so the quotient and the comparison with 0.125L below are exact.
    Type("TStepEdit", "0.125");
    answer = false;
    ClickOk();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(
        "With the T-Values you specified for Parametric graphs, Quorvane must plot 8000 points"));
    EXPECT_EQ(contexts, std::vector<int>{9});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Field("TStepEdit"));

    // The earlier No is not remembered: the same values are asked about again, which makes two
    // questions in all.
    answer = true;
    ClickOk();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    TWindowSettings s;
    dlg.Read(s);
    EXPECT_EQ(s.TMax, 1000);
    EXPECT_EQ(s.TStep, 0.125L);
}

TEST_F(TValuesDlgTest, FiveThousandPointsAskNothingAndPolarIsAskedAfterParametric) {
    Type("TMaxEdit", "625");
    // 625 / 0.125 = 5000 points are still plotted without asking, while 8000 are not.
    Type("TStepEdit", "0.125");
    ClickOk();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // Accepting closed the dialog, and its fields must be visible again to take the focus for
    // typing.
    dlg.show();
    Type("TMaxEdit", "1000");
    Type("ThetaMaxEdit", "100");
    // 100 / 0.001 = 100000 points for the polar range. Both ranges are now too fine, so one OK
    // asks twice, and the Yes to the first question lets the second one follow.
    Type("ThetaStepEdit", "0.001");
    answer = true;
    ClickOk();
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions[0].contains("Parametric graphs, Quorvane must plot 8000 points"));
    EXPECT_TRUE(questions[1].contains("Polar graphs, Quorvane must plot 100000 points"));
}

TEST_F(TValuesDlgTest, FillAndReadTheSixValues) {
    TWindowSettings s;
    s.TMin = -1;
    s.TMax = 1;
    s.TStep = 0.5L;
    s.ThetaMin = 1;
    s.ThetaMax = 2;
    s.ThetaStep = 0.25L;
    s.XMin = -3;  // not the dialog's
    dlg.Fill(s);
    TWindowSettings back;
    dlg.Read(back);
    EXPECT_EQ(back.TMin, -1);
    EXPECT_EQ(back.TMax, 1);
    EXPECT_EQ(back.TStep, 0.5L);
    EXPECT_EQ(back.ThetaMin, 1);
    EXPECT_EQ(back.ThetaMax, 2);
    EXPECT_EQ(back.ThetaStep, 0.25L);
    // The default of back, not the -3 given to Fill: Read writes the dialog's own values and
    // leaves the other settings of its argument alone.
    EXPECT_EQ(back.XMin, -10);
}

TEST_F(TValuesDlgTest, HintsOfTheFields) {
    EXPECT_EQ(QApplication::focusWidget(), Field("TMinEdit")) << "the buttons come last";
    EXPECT_EQ(Child<QLabel>(&dlg, "StatusLine")->text(), "Smallest value of T to evaluate");
    const std::pair<const char*, const char*> cases[] = {
        {"TMinEdit", "Smallest value of T to evaluate"},
        {"ThetaMaxEdit", "Largest value of T to evaluate"},
        {"ThetaStepEdit", "Inrement by which T is increased after each evaluation"},
    };
    for (const auto& [name, hint] : cases) {
        Field(name)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Child<QLabel>(&dlg, "StatusLine")->text(), hint) << name;
    }
    EXPECT_EQ(dlg.windowTitle(), "T-Values");
    EXPECT_EQ(dlg.font().pointSize(), 8);
    EXPECT_EQ(dlg.font().styleHint(), QFont::SansSerif);
}

// Nothing is filled in here, so the selected "0" is the text a number field starts with.
TEST(TValuesDlgOpening, TheFirstFieldHasTheFocusWithItsTextSelected) {
    ApplyExprSettings({false, -1});
    TGraphParametersDlg dlg;
    ShowActive(&dlg);
    auto* first = Child<TNumberEdit>(&dlg, "TMinEdit");
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->selectedText(), "0");
}

// The real question box: Help opens the help context and asks again; Yes accepts.
TEST(TValuesDlgModal, TheQuestionBoxOffersHelpAndAsksAgain) {
    ApplyExprSettings({false, -1});
    TGraphParametersDlg dlg;
    std::vector<int> help;
    dlg.HelpHook = [&](int c) { help.push_back(c); };
    TWindowSettings s;
    s.TMax = 1000;
    s.TStep = 0.125L;
    QStringList answered;
    bool okClicked = false;
    int ticks = 0;
    QTimer timer;
    // Edit blocks until the dialog closes, so the user's part is played by this timer, which goes
    // on firing inside the modal event loops. At 20 ms a tick, 250 ticks with a modal window give
    // up after about 5 seconds.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && ++ticks > 250) {  // stuck: end the modal runs instead of hanging the suite
            ADD_FAILURE() << "the question was not answered as planned";
            modal->close();
            return;
        }
        if (modal == &dlg && !okClicked) {
            // Set before the click is posted, so that later ticks do not press OK again.
            okClicked = true;
            QTimer::singleShot(0, [&] { Click(dlg.findChild<QPushButton*>("OKBtn")); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The first box is answered with Help, the next with Yes; the texts collected so far
            // tell which one is open.
            const auto button = answered.isEmpty() ? QMessageBox::Help : QMessageBox::Yes;
            answered << box->text();
            // The click is posted with the button as its context, so it is dropped if the box is
            // destroyed first.
            if (QAbstractButton* b = box->button(button))
                QTimer::singleShot(0, b, [b] { b->click(); });
        }
    });
    timer.start(20);
    EXPECT_TRUE(dlg.Edit(s));
    ASSERT_EQ(answered.size(), 2);
    EXPECT_TRUE(answered[0].startsWith("With the T-Values you specified for Parametric graphs"));
    // After Help the same question comes back, word for word.
    EXPECT_EQ(answered[0], answered[1]);
    EXPECT_EQ(help, std::vector<int>{9});
    EXPECT_EQ(s.TMax, 1000);
}

}  // namespace
