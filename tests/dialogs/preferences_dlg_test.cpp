// TPreferencesDlg: filling and reading, the decimals field, the status line, and what OK takes
// over (polar range, expression settings, reparsing the graphs).
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "expr_settings.h"
#include "gui_helpers.h"
#include "preferences_dlg.h"

namespace {

// Exercises a preferences dialog, both filled directly and run through Edit. On OK, Edit writes
// the preferences and window settings back to the caller, updates the global expression settings
// Degrees and Decimals, and has the graphs parsed again; on Cancel it does none of this. RunEdit
// posts the user's clicks before Edit blocks, so they run inside its modal loop. Since OK changes
// globals, the fixture resets them before and after each test.
class PreferencesDlgTest : public ::testing::Test {
  protected:
    void SetUp() override { ApplyExprSettings({false, -1}); }
    void TearDown() override { ApplyExprSettings({false, -1}); }

    // Runs Edit with the user's actions done by a timer once the dialog is modal.
    bool RunEdit(TPreferences& p, TWindowSettings& s, std::function<void()> user) {
        // Runs once the event loop of Edit has started. The user function must end with a click on
        // OK or Cancel, because Edit does not return before the dialog closes.
        QTimer::singleShot(0, [this, user] {
            ASSERT_EQ(QApplication::activeModalWidget(), &dlg);
            user();
        });
        return dlg.Edit(p, s);
    }

    TPreferencesDlg dlg;
    int reparsed = 0;
};

TEST_F(PreferencesDlgTest, FillAndValues) {
    TPreferences p;
    p.ShowToolbar = false;
    p.Degrees = true;
    p.Decimals = 7;
    p.DotGraphs = true;
    dlg.Fill(p);
    // With 7 decimals Float is off, and the number and its label can be used.
    auto* numDecs = Child<QSpinBox>(&dlg, "NumDecsEdit");
    EXPECT_FALSE(Child<QCheckBox>(&dlg, "Float")->isChecked());
    EXPECT_TRUE(numDecs->isEnabled());
    EXPECT_TRUE(Child<QLabel>(&dlg, "DecimalsLabel")->isEnabled());
    EXPECT_EQ(numDecs->value(), 7);
    EXPECT_EQ(numDecs->maximum(), 19);
    EXPECT_EQ(numDecs->minimum(), 0);
    EXPECT_TRUE(Child<QRadioButton>(&dlg, "AnglesDegrees")->isChecked());
    const TPreferences back = dlg.Values();
    EXPECT_FALSE(back.ShowToolbar);
    EXPECT_TRUE(back.Degrees);
    EXPECT_EQ(back.Decimals, 7);
    EXPECT_TRUE(back.DotGraphs);
    EXPECT_FALSE(back.SmoothCurves);
    EXPECT_FALSE(back.AutoTickSpacing);

    // -1 means as many decimals as needed. The dialog shows it as a checked Float box, and Values
    // gives -1 back rather than whatever number the disabled field holds.
    p.Decimals = -1;
    dlg.Fill(p);
    EXPECT_TRUE(Child<QCheckBox>(&dlg, "Float")->isChecked());
    EXPECT_FALSE(numDecs->isEnabled());
    EXPECT_FALSE(Child<QLabel>(&dlg, "DecimalsLabel")->isEnabled());
    EXPECT_EQ(dlg.Values().Decimals, -1);
}

// The user's own preferences are off at first and carried both ways; a click changes them.
TEST_F(PreferencesDlgTest, SmoothCurvesAndAutomaticTickSpacing) {
    auto* smooth = Child<QCheckBox>(&dlg, "SmoothCurves");
    auto* ticks = Child<QCheckBox>(&dlg, "AutoTickSpacing");
    EXPECT_FALSE(smooth->isChecked());
    EXPECT_FALSE(ticks->isChecked());
    EXPECT_EQ(smooth->text(), "Smooth &curves");
    TPreferences p;
    p.SmoothCurves = true;
    dlg.Fill(p);
    EXPECT_TRUE(smooth->isChecked());
    EXPECT_FALSE(ticks->isChecked());
    TWindowSettings s;
    // Each click toggles its box: smooth goes from on to off, ticks from off to on. OK must carry
    // both changes into p.
    ASSERT_TRUE(RunEdit(p, s, [&] {
        Click(smooth);
        Click(ticks);
        Click(Child<QPushButton>(&dlg, "OKBtn"));
    }));
    EXPECT_FALSE(p.SmoothCurves);
    EXPECT_TRUE(p.AutoTickSpacing);
}

TEST_F(PreferencesDlgTest, OkConvertsThePolarRangeSetsTheLanguageAndReparses) {
    dlg.ReparseGraphs = [this] {
        ++reparsed;
        // Looks at the global during the call, not after Edit: the new angle unit must be in force
        // before any graph is parsed again.
        EXPECT_TRUE(Degrees) << "graphs are parsed under the new settings";
    };
    TPreferences p;
    TWindowSettings s;
    const bool ok = RunEdit(p, s, [this] {
        Click(Child<QRadioButton>(&dlg, "AnglesDegrees"));
        // Float is on at first, so this click turns it off and enables the number field for the 2.
        Click(Child<QCheckBox>(&dlg, "Float"));
        auto* numDecs = Child<QSpinBox>(&dlg, "NumDecsEdit");
        numDecs->setValue(2);
        Click(Child<QCheckBox>(&dlg, "Dot"));
        Click(Child<QPushButton>(&dlg, "OKBtn"));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(reparsed, 1);
    EXPECT_TRUE(p.Degrees);
    EXPECT_EQ(p.Decimals, 2);
    EXPECT_TRUE(Degrees);
    EXPECT_EQ(Decimals, 2);
    // The dot option is written to the window settings too, not just to the preferences.
    EXPECT_TRUE(s.DotGraphs);
    EXPECT_EQ(s.ThetaMin, 0);
    // The polar range follows the angle unit: 2 * pi radians become 360 degrees, and a step of
    // about 0.01 radians becomes 0.573.
    EXPECT_NEAR(static_cast<double>(s.ThetaMax), 360, 1e-12);
    EXPECT_NEAR(static_cast<double>(s.ThetaStep), 0.573, 0.001);
    // Only the polar range is converted. The parametric range is not an angle, and the grid's
    // angular spacing keeps its 15.
    EXPECT_EQ(s.TMax, 10);
    EXPECT_EQ(s.AngScl, 15);
}

TEST_F(PreferencesDlgTest, CancelTakesNothingOver) {
    dlg.ReparseGraphs = [this] { ++reparsed; };
    TPreferences p;
    TWindowSettings s;
    const bool ok = RunEdit(p, s, [this] {
        Click(Child<QRadioButton>(&dlg, "AnglesDegrees"));
        Click(Child<QPushButton>(&dlg, "CancelBtn"));
    });
    // Degrees was chosen before Cancel, yet p, the global and the polar range of 2 * pi all stay
    // as they were.
    EXPECT_FALSE(ok);
    EXPECT_EQ(reparsed, 0);
    EXPECT_FALSE(p.Degrees);
    EXPECT_FALSE(Degrees);
    EXPECT_NEAR(static_cast<double>(s.ThetaMax), 2 * 3.14159265358979, 1e-12);
}

// The status line is as wide as the widest hint from the start: moving the focus never resizes
// the dialog (which moved its buttons under the pointer).
TEST_F(PreferencesDlgTest, HintsDoNotResizeTheDialog) {
    ShowActive(&dlg);
    // Lets the first layout finish, so that the width measured is the final one.
    QCoreApplication::processEvents();
    const int width = dlg.width();
    auto* status = Child<QLabel>(&dlg, "StatusLine");
    for (const char* name : {"SmoothCurves", "AutoTickSpacing", "AnglesRadians", "Dot"}) {
        Child<QWidget>(&dlg, name)->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(status->text().isEmpty()) << name;
        // A changed label asks for a new layout through a posted event; without handling it here,
        // the width could not have changed yet and the check would prove nothing.
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg.width(), width) << name;
    }
}

TEST_F(PreferencesDlgTest, ButtonsLeaveTheStatusLineAlone) {
    ShowActive(&dlg);
    auto* status = Child<QLabel>(&dlg, "StatusLine");
    Child<QCheckBox>(&dlg, "Dot")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(status->text(), "Display graphs as a series of dots rather than a line");
    // The buttons have no hint of their own here, so the last one shown stays.
    Child<QPushButton>(&dlg, "OKBtn")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(status->text(), "Display graphs as a series of dots rather than a line");
    Child<QCheckBox>(&dlg, "Float")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(status->text(), "Use as many decimals as neccesary, but no more");
    Child<QRadioButton>(&dlg, "AnglesRadians")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(status->text(),
              "How angles are interpreted in trigonometric functions and polar coordinates");
    // Turns Float off, since the number field is disabled until then and could not take the focus.
    Click(Child<QCheckBox>(&dlg, "Float"));
    Child<QSpinBox>(&dlg, "NumDecsEdit")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(status->text(), "Number of decimals with which to display numbers");
    std::vector<int> help;
    dlg.HelpHook = [&](int c) { help.push_back(c); };
    Click(Child<QPushButton>(&dlg, "HelpBtn"));
    EXPECT_EQ(help, std::vector<int>{8});
    dlg.hide();
}

}  // namespace
