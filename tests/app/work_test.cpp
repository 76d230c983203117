// TWork: the graph lists of the three types kept apart while one is shown, and the work moved
// to a status and back unchanged.
#include "work.h"

#include <gtest/gtest.h>

#include "data_list.h"
#include "status_transfer.h"

namespace {

// Gives each text its own new TGraphInfo, so Info is set even though nothing has been parsed here.
// The lines own their info through a unique pointer, so the list has to be moved, not copied.
TGraphLineList Lines(std::initializer_list<const char*> texts) {
    TGraphLineList lines;
    for (const char* t : texts) lines.push_back(TGraphLine{t, std::make_unique<TGraphInfo>()});
    return lines;
}

// Reduces the lines to their texts, which can be compared as plain strings, while the lines hold
// their info by pointer.
std::vector<std::string> Texts(const TGraphLineList& lines) {
    std::vector<std::string> texts;
    for (const TGraphLine& l : lines) texts.push_back(l.Text);
    return texts;
}

class Work : public ::testing::Test {
  protected:
    // Data lists and expression settings belong to the process, not to a TWork, so what one test
    // leaves behind would be seen by the next.
    void SetUp() override { DeleteAllDataLists(); }
    void TearDown() override {
        DeleteAllDataLists();
        ApplyExprSettings(ExprSettings{});
    }
};

TEST_F(Work, EachTypeKeepsItsLinesWhileAnotherIsShown) {
    TWork work;
    // The lists go in by type: Cartesian, parametric, polar. Their lengths 2, 1 and 3 differ, so a
    // list landing under the wrong type shows up at once.
    work.AssignGraphs({Lines({"x", "2x"}), Lines({"t"}), Lines({"1", "2", "3"})}, kPolarGraph);
    EXPECT_EQ(work.ShownType(), kPolarGraph);
    EXPECT_EQ(work.ShownLines().Count(), 3);
    EXPECT_EQ(work.ShownGraphs().size(), 3u);
    work.ShowType(kCartesianGraph);
    EXPECT_EQ(Texts(work.ShownLines().Lines()), (std::vector<std::string>{"x", "2x"}));
    EXPECT_EQ(Texts(work.Lines(kPolarGraph)), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Texts(work.Lines(kParametricGraph)), (std::vector<std::string>{"t"}));
    EXPECT_EQ(work.PictureSettings().GraphType, kCartesianGraph);

    // Clearing reaches the two hidden types as well as the one shown.
    work.ClearGraphs();
    for (TGraphType type : {kCartesianGraph, kParametricGraph, kPolarGraph})
        EXPECT_TRUE(work.Lines(type).empty()) << int(type);

    // A type the list does not know falls back to Cartesian.
    work.AssignGraphs({Lines({"x"}), {}, {}}, 7);
    EXPECT_EQ(work.ShownType(), kCartesianGraph);
}

TEST_F(Work, ChangesReachTheOneListener) {
    TWork work;
    std::vector<uint32_t> seen;
    work.Changed(wcPicture);  // nobody listens yet: nothing happens
    work.OnChanged = [&](uint32_t changes) { seen.push_back(changes); };
    work.Changed(wcPicture | wcMenus);
    // One entry shows two things: the flags arrive combined in a single call, and the change made
    // before anyone listened is not delivered later.
    EXPECT_EQ(seen, (std::vector<uint32_t>{wcPicture | wcMenus}));
}

TEST_F(Work, StatusRoundTrip) {
    TStatus s = NewStatus();
    s.Window.XMin = -3;
    s.Window.GraphType = kParametricGraph;
    s.Window.AnglesInDegrees = true;
    s.Expr = ExprSettings{true, 3};
    s.ShowToolbar = false;
    // This graph parses only if L1 exists, so its expression being set below shows that the lists
    // are in place before the graphs are parsed, even for a type that is not shown.
    s.Graphs[kCartesianGraph] = {{"L1 x", "", kColorBlue, 1, true}};
    s.Graphs[kParametricGraph] = {{"cos t", "sin t", kColorGreen, 1, false}};
    s.Lists = {{"L1", {1, 2}}};
    TWork work;
    // Applying a status replaces the lists instead of adding to them: OLD has to be gone, leaving
    // a count of 1.
    NewDataList("OLD");
    ApplyStatus(work, s);
    EXPECT_EQ(work.ShownType(), kParametricGraph);
    ASSERT_EQ(work.Lines(kCartesianGraph).size(), 1u);
    EXPECT_NE(work.Lines(kCartesianGraph)[0].Info->Expr, nullptr) << "parsed with the new lists";
    EXPECT_EQ(DataListCount(), 1);
    const TStatus back = TakeStatus(work);
    EXPECT_EQ(back.Window.XMin, -3);
    EXPECT_EQ(back.Graphs, s.Graphs);
    EXPECT_EQ(back.Lists, s.Lists);
    EXPECT_EQ(back.Expr.Decimals, 3);
    EXPECT_TRUE(back.Window.AnglesInDegrees);
    EXPECT_FALSE(back.ShowToolbar);

    // The reset must also reach the process-wide language settings, which the status had set to 3
    // decimals; -1 is their default.
    ResetWorkSettings(work);
    EXPECT_EQ(work.ShownType(), kCartesianGraph);
    EXPECT_EQ(work.Window.XMin, DefaultWindowSettings().XMin);
    EXPECT_FALSE(TWork::Language().Degrees);
    EXPECT_EQ(TWork::Language().Decimals, -1);
}

}  // namespace
