/*
 * Checks the way from a live TWork to the plain TStatus that describes it, and back. TakeStatus
 * collects the work's parts along with the global expression settings and data lists;
 * ApplyStatusLanguage sets those globals from a status, GraphLinesOf builds parsed graph lines,
 * and ApplyStatus fills a work. Because settings and lists are global, the fixture resets them
 * around its tests. The last test compares statuses through TUnsavedChanges, which ignores
 * differences that would not be saved.
 */
#include "status_transfer.h"

#include <gtest/gtest.h>

#include "data_list.h"
#include "unsaved_changes.h"

namespace {

// Fills in the text and colour without parsing anything, which is enough for tests that only read
// the text back.
TGraphLine Line(const std::string& text, TColor color, const std::string& yText = {}) {
    auto info = std::make_unique<TGraphInfo>();
    info->Color = color;
    info->YText = yText;
    return TGraphLine{text, std::move(info)};
}

class StatusTransfer : public ::testing::Test {
  protected:
    void SetUp() override { DeleteAllDataLists(); }
    void TearDown() override {
        DeleteAllDataLists();
        // Degrees and Decimals are global, so without this reset one test's settings would carry
        // over into the next.
        ApplyExprSettings(ExprSettings{});
    }
};

TEST_F(StatusTransfer, TakesTheWindowsPartsAndTheLanguageState) {
    TWindowSettings window;
    window.XMin = -4;
    TGraphLineList cartesian, parametric;
    cartesian.push_back(Line("sin x", kColorRed));
    cartesian.push_back(Line("", kColorBlue));
    cartesian.back().Info->Visible = false;
    parametric.push_back(Line("cos t", kColorGreen, "sin t"));
    ApplyExprSettings(ExprSettings{true, 2});
    NewDataList("L1")->Items() = {1, 2};

    TWork work;
    work.Window = window;
    // The lists go in as Cartesian, parametric and polar, the last one empty. The first two are
    // moved from and must not be read afterwards.
    work.AssignGraphs({std::move(cartesian), std::move(parametric), {}}, kParametricGraph);
    work.ShowToolbar = false;
    const TStatus s = TakeStatus(work);
    EXPECT_EQ(s.Window.XMin, -4);
    EXPECT_EQ(s.Window.GraphType, kParametricGraph);
    // The test turns degrees on only through ApplyExprSettings, yet the window part of the status
    // has to carry the flag as well.
    EXPECT_TRUE(s.Window.AnglesInDegrees);
    EXPECT_TRUE(s.Expr.Degrees);
    EXPECT_EQ(s.Expr.Decimals, 2);
    EXPECT_FALSE(s.ShowToolbar);
    EXPECT_EQ(s.Graphs[kCartesianGraph],
              (std::vector<TStatusGraph>{{"sin x", "", kColorRed, 1, true},
                                         {"", "", kColorBlue, 1, false}}));
    EXPECT_EQ(s.Graphs[kParametricGraph],
              (std::vector<TStatusGraph>{{"cos t", "sin t", kColorGreen, 1, true}}));
    EXPECT_TRUE(s.Graphs[kPolarGraph].empty());
    EXPECT_EQ(s.Lists, (std::vector<TStatusDataList>{{"L1", {1, 2}}}));
}

TEST_F(StatusTransfer, GraphLinesAreParsedAndTheLanguageApplied) {
    TStatus s = NewStatus();
    s.Expr = ExprSettings{true, 4};
    s.Lists = {{"L2", {5, 6, 7}}};
    NewDataList("OLD");
    ApplyStatusLanguage(s);
    EXPECT_TRUE(Degrees);
    EXPECT_EQ(Decimals, 4);
    // Applying a status replaces the global lists and does not add to them: OLD is gone and only
    // L2 is left.
    ASSERT_EQ(DataListCount(), 1);
    EXPECT_EQ(DataListAt(0)->Name(), "L2");

    // The status has to be applied first, because "L2 t" refers to a list that must exist when the
    // line is parsed. Its three items give the Y expression a count of 3.
    const TGraphLineList lines = GraphLinesOf({{"cos t", "L2 t", kColorPurple, 1, false},
                                               {"2+*", "1", kColorRed, 1, true},
                                               {" ", "", kColorBlue, 1, true}},
                                              kParametricGraph, s.Expr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Text, "cos t");
    EXPECT_NE(lines[0].Info->Expr, nullptr);
    ASSERT_NE(lines[0].Info->YExpr, nullptr);
    EXPECT_EQ(lines[0].Info->YExpr->Count(), 3) << "the data list is live";
    EXPECT_EQ(lines[0].Info->Color, kColorPurple);
    EXPECT_FALSE(lines[0].Info->Visible);
    // A line that cannot be parsed is kept, with an error text in place of an expression, so the
    // user's input is not lost.
    EXPECT_EQ(lines[1].Info->Expr, nullptr);
    EXPECT_FALSE(lines[1].Info->ErrorText.empty()) << "the error is shown as after typing";
    // Blank text is no error: it gives neither an expression nor a message.
    EXPECT_EQ(lines[2].Info->Expr, nullptr);
    EXPECT_TRUE(lines[2].Info->ErrorText.empty());
}

TEST_F(StatusTransfer, ScatterPlotsGoAndComeBackOnTheirLists) {
    TWork work;
    TDataList* a = NewDataList("A");
    TDataList* b = NewDataList("B");
    auto plot = std::make_unique<TScatterPlot>();
    plot->XList = &work.RowNumbers;
    plot->YList = b;
    plot->Shape = ssTriangle;
    plot->ConnectPoints = true;
    work.ScatterPlots.push_back({"Tri", std::move(plot)});
    plot = std::make_unique<TScatterPlot>();
    plot->XList = b;
    plot->YList = a;
    work.ScatterPlots.push_back({"", std::move(plot)});
    const TStatus status = TakeStatus(work);
    ASSERT_EQ(status.ScatterPlots.size(), 2u);
    EXPECT_EQ(status.ScatterPlots[0].Name, "Tri");
    // Pointers are saved as positions: the row numbers are 0, A is 1 and B is 2.
    EXPECT_EQ(status.ScatterPlots[0].Plot.XIndex, 0);
    EXPECT_EQ(status.ScatterPlots[0].Plot.YIndex, 2);
    EXPECT_EQ(status.ScatterPlots[1].Plot.XIndex, 2);
    EXPECT_EQ(status.ScatterPlots[1].Plot.YIndex, 1);

    TWork other;
    // From here on the lists are looked up by name, since applying a status can replace the global
    // lists that a and b point to.
    ApplyStatus(other, status);
    ASSERT_EQ(other.ScatterPlots.size(), 2u);
    const TScatterPlot& first = *other.ScatterPlots[0].Plot;
    // Each work has its own row numbers, so index 0 has to lead to those of the new work, not to
    // those of the work the status came from.
    EXPECT_EQ(first.XList, &other.RowNumbers);
    EXPECT_EQ(first.YList, FindDataList("B"));
    EXPECT_EQ(first.Shape, ssTriangle);
    EXPECT_TRUE(first.ConnectPoints);
    EXPECT_EQ(other.ScatterPlots[1].Plot->YList, FindDataList("A"));
    EXPECT_EQ(TakeStatus(other).ScatterPlots, status.ScatterPlots);
}

TEST(UnsavedChanges, ComparesWhatWouldBeSaved) {
    TStatus saved = NewStatus();
    saved.Graphs[kCartesianGraph] = {{"x", "", kColorRed, 1, true}, {"", "", kColorBlue, 1, true}};
    TUnsavedChanges changes;
    changes.MarkSaved(saved);

    TStatus same = saved;
    same.Graphs[kCartesianGraph].pop_back();  // the blank line a list adds by itself
    same.Graphs[kPolarGraph] = {{"  ", "", kColorRed, 1, true}};
    same.Window.AnglesInDegrees = true;  // not stored
    EXPECT_FALSE(changes.Differs(same));

    const struct {
        const char* what;
        void (*change)(TStatus&);
    } cases[] = {
        {"text", [](TStatus& s) { s.Graphs[kCartesianGraph][0].Text = "x+1"; }},
        {"colour", [](TStatus& s) { s.Graphs[kCartesianGraph][0].Color = kColorGreen; }},
        {"window", [](TStatus& s) { s.Window.XMax = 11; }},
        {"shown type", [](TStatus& s) { s.Window.GraphType = kPolarGraph; }},
        {"decimals", [](TStatus& s) { s.Expr.Decimals = 3; }},
        {"toolbar", [](TStatus& s) { s.ShowToolbar = false; }},
        {"data list",
         [](TStatus& s) {
             s.Lists = {{"L1", {}}};
         }},
        {"text that cannot be saved",
         [](TStatus& s) { s.Graphs[kCartesianGraph][0].Text = std::string(300, 'x'); }},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy of the saved status, so its single change alone must
        // make the two differ. Even an empty data list counts.
        TStatus changed = saved;
        c.change(changed);
        EXPECT_TRUE(changes.Differs(changed)) << c.what;
    }
}

}  // namespace
