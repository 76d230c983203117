// The grammar: grouping of every operator level, implied multiplication, function powers,
// lists and indexing, and the first error with its caret position.
#include <gtest/gtest.h>

#include "data_list.h"
#include "grouping_cases.h"
#include "tree_printer.h"

namespace {

// Parses short texts and checks either the grouping and value of the tree or the error message and
// its position. Each test starts with a list L1 of 1, 2 and 3. Trees held by a test body are gone
// when TearDown runs, so a root still registered there means a leak.
class ParserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TDataList* l1 = NewDataList("L1");
        for (Real v : {1.0L, 2.0L, 3.0L}) l1->Add(v);
    }
    void TearDown() override {
        DeleteAllDataLists();
        EXPECT_EQ(RegisteredRootCount(), 0);
    }
};

TEST_F(ParserTest, GroupsAsTheLevelsSay) {
    for (const auto& c : kGroupingCases) {
        ParseOutcome o = Parse(c.text);
        ASSERT_TRUE(o.tree) << c.text << ": " << o.error << " at " << o.pos;
        EXPECT_EQ(TreeOf(*o.tree), c.tree) << c.text;
        EXPECT_EQ(o.error, "");
        // The helper starts pos at -1, and a successful parse must leave it there.
        EXPECT_EQ(o.pos, -1);
    }
}

struct ErrorCase {
    const char* text;
    int code;
    int pos;
};

TEST_F(ParserTest, ReportsTheFirstErrorWithItsPosition) {
    // Positions count from 0: "1,2,(3,4)" fails at 4, the inner bracket, and "1 <= " at 2, the
    // operator without a right side, not at the end of the text.
    const ErrorCase cases[] = {
        {"X[1]", 24, 1},    {"[1]", 24, 0},      {"2+[1]", 24, 2},   {"L1[]", 23, 2},
        {"[]", 25, 0},      {"SIN^X", 27, 4},    {"SIN^2", 6, 4},    {"SIN^-1 X", 27, 4},
        {"SIN^L1", 27, 4},  {"SIN^(2)X", 27, 4}, {"SIN", 6, 0},      {"!5", 6, 0},
        {"SUM", 6, 0},      {"1+", 3, 1},        {"*2", 2, 0},       {"1+*2", 2, 2},
        {"()", 5, 0},       {"(", 4, 0},         {"1 2 (", 4, 4},    {",", 12, 0},
        {"1,", 13, 1},      {"1,2,", 13, 3},     {"1)", 4, 1},       {"1]", 23, 1},
        {")", 4, 0},        {"(1,2),3", 26, 5},  {"1,(2,3)", 26, 1}, {"1,2,(3,4)", 26, 4},
        {"2SUM L1", 28, 4}, {"+", 28, 2},        {"Y", -1, 0},       {"X\t+1", -1, 1},
        {"1E99999", 10, 0}, {"1 @ 2", -1, 2},    {"2^", 3, 1},       {"1 AND", 3, 2},
        {"AND 1", 2, 0},    {"1 <= ", 3, 2},     {"2 RT", 3, 2},     {"(1))", 4, 3},
    };
    for (const auto& c : cases) {
        ParseOutcome o = Parse(c.text);
        EXPECT_FALSE(o.tree) << c.text;
        EXPECT_EQ(o.error, ErrorMessage(c.code)) << c.text;
        EXPECT_EQ(o.pos, c.pos) << c.text;
        EXPECT_EQ(RegisteredRootCount(), 0) << c.text << ": partial trees must be discarded";
    }
}

TEST_F(ParserTest, RefusesXAndTWhereNotAllowed) {
    // The position lies behind the whole run of letters: "XT" with both refused reports X, code
    // 29, yet at 2 and not at 1.
    const struct {
        const char* text;
        bool allowX, allowT;
        int code, pos;
    } cases[] = {
        {"X+1", false, true, 29, 1},  {"XT", true, false, 30, 2},    {"XT", false, false, 29, 2},
        {"SINX", false, true, 29, 4}, {"2 + T", true, false, 30, 5},
    };
    for (const auto& c : cases) {
        ParseOutcome o = Parse(c.text, c.allowX, c.allowT);
        EXPECT_FALSE(o.tree) << c.text;
        EXPECT_EQ(o.error, ErrorMessage(c.code)) << c.text;
        EXPECT_EQ(o.pos, c.pos) << c.text;
    }
    EXPECT_TRUE(Parse("X+1", true, false).tree);
}

TEST_F(ParserTest, BlankTextLeavesTheOutputsAlone) {
    for (const char* text : {"", "   "}) {
        // Marker values and a direct call are needed here: the Parse helper starts from an empty
        // error and -1, which would hide a reset of the outputs.
        std::string error = "before";
        int pos = 7;
        EXPECT_FALSE(ParseExpression(text, {}, true, true, error, pos));
        EXPECT_EQ(error, "before");
        EXPECT_EQ(pos, 7);
    }
}

TEST_F(ParserTest, ReadsOnlyTheFirst255CharactersAndStopsAtALineFeed) {
    std::string text = "1";
    while (text.size() < 253) text += "+1";  // 253 characters, complete
    // Two blanks fill the text up to 255, so the first bracket is character 256 and is not read.
    // The value is 1 plus 126 times "+1", which is 127.
    ParseOutcome o = Parse(text + "  )))garbage");
    ASSERT_TRUE(o.tree) << o.error << " at " << o.pos;
    EXPECT_EQ(ValueTextOf(*o.tree), "127");
    o = Parse("1+2\n*garbage");
    ASSERT_TRUE(o.tree);
    EXPECT_EQ(ValueTextOf(*o.tree), "3");
}

TEST_F(ParserTest, ASingleHugeTokenHasAnOrderlyOutcome) {
    // Only 255 of the nines are read, and they round up to 1E255; reading all 300 would give
    // 1E300.
    ParseOutcome digits = Parse(std::string(300, '9'));
    ASSERT_TRUE(digits.tree);
    EXPECT_EQ(ValueTextOf(*digits.tree), "1E255");
    ParseOutcome letters = Parse(std::string(300, 'Q'));
    EXPECT_FALSE(letters.tree);
    EXPECT_EQ(letters.pos, 0);
}

TEST_F(ParserTest, CopiesTheSettingsIntoTheCurrentState) {
    ParseOutcome o = Parse("SIN 90", false, false, true);
    EXPECT_TRUE(Degrees);
    // The setting outlives the parse, so the defaults are put back by hand.
    ApplyExprSettings({});
    EXPECT_FALSE(Degrees);
}

TEST_F(ParserTest, PositionsPointAtTheNodeText) {
    // SUM (1, 1/0): code 8 at the division node, that is at its left operand, the second 1.
    ParseOutcome o = Parse("SUM (1, 1/0)");
    ASSERT_TRUE(o.tree);
    EvalResult r;
    o.tree->Evaluate(1, r);
    EXPECT_EQ(r.Code, 8);
    // Node positions count from 1, unlike the parser's pos: the second 1 has index 8 and so
    // position 9.
    EXPECT_EQ(r.Position, 9);
    // L1[4]: code 21 at the index, whose position is that of the bracket.
    o = Parse("L1[4]");
    o.tree->Evaluate(1, r);
    EXPECT_EQ(r.Code, 21);
    EXPECT_EQ(r.Position, 3);
}

}  // namespace
