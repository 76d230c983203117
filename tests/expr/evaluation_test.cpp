// Evaluation: operators and functions with their domain rules, lists, indexing, value text,
// arithmetic faults, IsConstant and the registry of live trees.
#include <gtest/gtest.h>

#include <cmath>

#include "data_list.h"
#include "expr_language.h"
#include "tree_printer.h"
#include "variables.h"

namespace {

// Parses short texts and checks the trees' values, either as display text or as an EvalResult with
// its code and position. The trees read shared state when evaluated: the data lists, X and the
// angle mode. SetUp registers L1 as (1,2,3) and an empty list and resets the settings; TearDown
// removes the lists and expects no root tree to be left, so a test must let go of its trees before
// it ends. X is not reset, so tests that evaluate it set it first.
class EvaluationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TDataList* l1 = NewDataList("L1");
        for (Real v : {1.0L, 2.0L, 3.0L}) l1->Add(v);
        NewDataList("EMPTY");
        ApplyExprSettings({});
    }
    void TearDown() override {
        DeleteAllDataLists();
        ApplyExprSettings({});
        EXPECT_EQ(RegisteredRootCount(), 0);
    }
    // A parse failure is returned as text, so a table row shows the reason and the null tree is
    // not dereferenced. The tree is freed on return, which keeps the root count at zero.
    static std::string Value(const std::string& text, bool degrees = false) {
        ParseOutcome o = Parse(text, true, true, degrees);
        if (!o.tree) return "parse error: " + o.error;
        return ValueTextOf(*o.tree);
    }
};

struct ValueCase {
    const char* text;
    const char* value;
};

TEST_F(EvaluationTest, ValueTexts) {
    // An index is cut to a whole number, so 2.9 picks item 2, and index 0 has a message of its
    // own. Halves round to even: 2.5 gives 2 and 3.5 gives 4. Logical operators take any non-zero
    // number as true, so 2 XOR 3 is 0. A failing item stays in its place in a list but makes a
    // whole SUM fail. Too large a product is an overflow, while too small a one becomes 0.
    const ValueCase cases[] = {
        {"(1,2,3)+10", "(11,12,13)"},
        {"(1,2)+(10,20)", "(11,22)"},
        {"(1,2)+(1,2,3)", "Mismatched number of list items"},
        {"L1[2]", "2"},
        {"L1[0]", "Index out of range"},
        {"L1[4]", "Invalid index"},
        {"L1[-1]", "Invalid index"},
        {"L1[2.9]", "2"},
        {"L1[(1,3)]", "(1,3)"},
        {"L1*2", "(2,4,6)"},
        {"SUM (1,2,3)", "6"},
        {"AVG (1,2,3)", "2"},
        {"AVG EMPTY", "Error"},
        {"SUM EMPTY", "0"},
        {"EMPTY", "()"},
        {"SUM (1, 1/0)", "Division by zero"},
        {"0^0", "1"},
        {"0^2", "0"},
        {"0^-1", "Domain error"},
        {"(-8)^(1/3)", "Domain error"},
        {"(-8)^3", "-512"},
        {"2^-2", "0.25"},
        {"2^0.5", "1.4142135623731"},
        {"3 RT 8", "2"},
        {"3 RT -8", "-2"},
        {"2 RT -4", "Domain error"},
        {"0 RT 5", "Domain error"},
        {"5!", "120"},
        {"(-3)!", "-6"},
        {"0!", "1"},
        {"2.5!", "Domain error"},
        {"1755!", "Overflow"},
        {"ARCSIN 1", "Domain error"},
        {"ARCCOS -1", "Domain error"},
        {"ARCCOSH 1", "Domain error"},
        {"ARCTANH 1", "Domain error"},
        {"SQRT -1", "Domain error"},
        {"LN 0", "Domain error"},
        {"LOG 1000", "3"},
        {"ROUND 2.5", "2"},
        {"ROUND 3.5", "4"},
        {"ROUND -2.5", "-2"},
        {"ROUND 1E19", "Error"},
        {"IPART -2.7", "-2"},
        {"FPART -2.7", "-0.7"},
        {"ABS -3", "3"},
        {"1 = 1", "1"},
        {"2 AND 0", "0"},
        {"2 OR 0", "1"},
        {"2 XOR 3", "0"},
        {"NOT 0", "1"},
        {"NOT 5", "0"},
        {"1 <> 2", "1"},
        {"3 >= 3", "1"},
        {"1,2/0", "(1,Division by zero)"},
        {"10^5000", "Overflow"},
        {"EXP 1E5", "Overflow"},
        {"1E4000*1E4000", "Overflow"},
        {"1E-4000*1E-4000", "0"},
        {"SIN 1E30", "0"},
        {"1/3", "0.333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(Value(c.text), c.value) << c.text;
}

// A RT B: the domain is decided before 1/A is worked out, so a tiny A is no overflow.
TEST_F(EvaluationTest, RootChecksItsDomainFirst) {
    // With A = 5E-4950, 1/A would be 2E4949, beyond the largest Real of about 1.19E4932; B = -2
    // must still give a domain error, and only B = 2 reaches the overflow. A negative B needs an
    // odd whole A: 18446744073709551615 is odd and accepted, 1E4000 is even and refused. A
    // negative A inverts the root, so (-3) RT -8 is 1/-2 = -0.5. A = 0 is refused for either sign
    // of B.
    const ValueCase cases[] = {
        {"5E-4950 RT -2", "Domain error"},
        {"(-5E-4950) RT -8", "Domain error"},
        {"5E-4950 RT 2", "Overflow"},
        {"1E4000 RT -8", "Domain error"},
        {"1E4000 RT 8", "1"},
        {"18446744073709551615 RT -1", "-1"},
        {"0 RT -8", "Domain error"},
        {"0 RT 8", "Domain error"},
        {"2 RT -4", "Domain error"},
        {"4 RT 16", "2"},
        {"3 RT -8", "-2"},
        {"(-3) RT -8", "-0.5"},
        {"1.5 RT -8", "Domain error"},
        {"0.5 RT 3", "9"},
        {"0.5 RT -3", "Domain error"},
        {"(-2) RT 4", "0.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(Value(c.text), c.value) << c.text;
}

// 1754! is about 1.98E4930 and still fits in a Real; one more factor gives about 3.5E4933, which
// does not. This is the other side of the "1755!" row in the value table.
TEST_F(EvaluationTest, FactorialLimitIsFinite) {
    ParseOutcome o = Parse("1754!");
    ASSERT_TRUE(o.tree);
    EvalResult r;
    o.tree->Evaluate(1, r);
    EXPECT_EQ(r.Code, 0);
    EXPECT_TRUE(std::isfinite(r.Value));
    EXPECT_GT(r.Value, 1e4930L);
}

TEST_F(EvaluationTest, DegreesAreReadAtEvaluationTime) {
    ParseOutcome sin90 = Parse("SIN(90)");
    ASSERT_TRUE(sin90.tree);
    EXPECT_NE(ValueTextOf(*sin90.tree), "1");
    // The tree was parsed before this change and is not rebuilt, so a result of 1 shows that the
    // angle mode is looked up during evaluation and not stored in the node.
    Degrees = true;
    EXPECT_EQ(ValueTextOf(*sin90.tree), "1");
    EXPECT_EQ(Value("ARCSIN 0.5", true), "30");
    EXPECT_EQ(Value("SIN 30", true), "0.5");
    EXPECT_NE(Value("TAN 90", true), "Domain error");
}

// A Real can only come close to pi/2, so the tangent is huge but finite. The test asks only for a
// size above 1e18, as the exact value and its sign hang on the last bits.
TEST_F(EvaluationTest, TanAtHalfPiIsLargeNotADomainError) {
    ParseOutcome o = Parse("TAN (PI/2)");
    EvalResult r;
    o.tree->Evaluate(1, r);
    EXPECT_EQ(r.Code, 0);
    EXPECT_GT(std::fabs(r.Value), 1e18L);
}

// Positions count characters from 1: SQRT starts at 5, while the plus sign that passes the failure
// on is at 3. The same tree then gives 1+2 = 3 for X = 4, so a failure leaves nothing behind in
// it.
TEST_F(EvaluationTest, ErrorsCarryTheFailingNodesPosition) {
    ParseOutcome o = Parse("1 + SQRT(X)");
    SetXValue(-1);
    EvalResult r;
    o.tree->Evaluate(1, r);
    EXPECT_EQ(r.Code, 9);
    EXPECT_EQ(r.Position, 5);
    SetXValue(4);
    o.tree->Evaluate(1, r);
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Value, 3);
}

// These failures arrive as exceptions, not in r.Code. e^100000 is far beyond the range of a Real
// and maps to code 10; the average of no items is 0/0, an invalid operation, and maps to code 1.
// The division by zero kind is built by hand to check its code.
TEST_F(EvaluationTest, FaultsInterruptEvaluationAndAreToldApart) {
    ParseOutcome overflow = Parse("EXP X");
    SetXValue(1e5L);
    EvalResult r;
    try {
        overflow.tree->Evaluate(1, r);
        FAIL() << "no fault";
    } catch (const EArithmeticFault& f) {
        EXPECT_EQ(FaultCode(f), 10);
    }
    ParseOutcome invalid = Parse("AVG EMPTY");
    try {
        invalid.tree->Evaluate(1, r);
        FAIL() << "no fault";
    } catch (const EArithmeticFault& f) {
        EXPECT_EQ(FaultCode(f), 1);
    }
    EXPECT_EQ(FaultCode(EArithmeticFault(FaultKind::DivisionByZero)), 8);
}

TEST_F(EvaluationTest, EvaluateAllFillsEveryItem) {
    ParseOutcome o = Parse("L1 * X");
    SetXValue(10);
    // EvaluateAll writes one result per item, so the count must be confirmed before the array of
    // three is handed over.
    ASSERT_EQ(o.tree->Count(), 3);
    EvalResult results[3];
    o.tree->EvaluateAll(results);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(results[i].Code, 0);
        EXPECT_EQ(results[i].Value, 10 * (i + 1));
    }
    EvalResult r;
    // Items are numbered from 1 here, while the array above starts at 0. Asking for item 4 of 3
    // gives a code and does not throw.
    o.tree->Evaluate(4, r);
    EXPECT_EQ(r.Code, 22);
}

TEST_F(EvaluationTest, ListWithASingleNumberKeepsItemOrderAndFailures) {
    // EvaluateAll reuses the single side; results and failures must match item-wise Evaluate.
    const char* texts[] = {"(1,2,3)*SQRT(X)", "SQRT(X)*(1,2,3)",  "(1,1/0,3)*X",
                           "X/(1,0,2)",       "(1,2,3)+RANDOM*0", "L1^X"};
    // The three values reach different paths: -1 makes SQRT fail, 0 makes the single side zero,
    // and 4 lets it succeed. RANDOM is multiplied by 0 so that two separate draws can be compared.
    for (Real x : {-1.0L, 0.0L, 4.0L}) {
        SetXValue(x);
        for (const char* text : texts) {
            ParseOutcome o = Parse(text);
            ASSERT_TRUE(o.tree) << text;
            EvalResult all[3];
            o.tree->EvaluateAll(all);
            for (int i = 1; i <= 3; ++i) {
                EvalResult one;
                o.tree->Evaluate(i, one);
                EXPECT_EQ(all[i - 1].Code, one.Code) << text << " item " << i;
                // A failed item is compared by code and position only, and its value is left out
                // of the comparison.
                if (one.Code)
                    EXPECT_EQ(all[i - 1].Position, one.Position) << text;
                else
                    EXPECT_EQ(all[i - 1].Value, one.Value) << text;
            }
        }
    }
    // The second item has a failure code of its own, but the overflow in the single side is thrown
    // and ends the whole call.
    ParseOutcome fault = Parse("(1,1/0,3)*EXP(X)");
    SetXValue(1e5L);
    EvalResult all[3];
    EXPECT_THROW(fault.tree->EvaluateAll(all), EArithmeticFault);
}

TEST_F(EvaluationTest, ListsAreSeenLive) {
    ParseOutcome o = Parse("SUM L1");
    DataListAt(0)->Add(4);
    EXPECT_EQ(ValueTextOf(*o.tree), "10");
    // The mismatch is fixed when the node is built: a list that grows later does not change it.
    ParseOutcome m = Parse("L1 + (1,2,3,4)");
    EXPECT_EQ(m.tree->Count(), 4);
    // L1 has four items by now, the 4 having been added above, so the node was built with equal
    // lengths. Deleting the first leaves (2,3,4), and the sums with 1, 2 and 3 are 3, 5 and 7; the
    // fourth constant is no longer used.
    DataListAt(0)->Delete(0);
    EXPECT_EQ(ValueTextOf(*m.tree), "(3,5,7)");
}

// IsConstant is true for RANDOM and for a data list although their values can change, so a caller
// must not take it as leave to keep a computed value. For an expression with X, ValueText returns
// false and leaves the string alone.
TEST_F(EvaluationTest, IsConstantAndValueText) {
    EXPECT_FALSE(Parse("X+1").tree->IsConstant());
    EXPECT_TRUE(Parse("RANDOM").tree->IsConstant());
    EXPECT_TRUE(Parse("L1").tree->IsConstant());
    std::string text = "untouched";
    EXPECT_FALSE(Parse("X+1").tree->ValueText(text));
    EXPECT_EQ(text, "untouched");
    EXPECT_TRUE(Parse("2*3").tree->ValueText(text));
    EXPECT_EQ(text, "6");
}

TEST_F(EvaluationTest, RandomIsInTheUnitInterval) {
    ParseOutcome o = Parse("RANDOM");
    EvalResult r;
    Real first = -1;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        o.tree->Evaluate(1, r);
        ASSERT_GE(r.Value, 0);
        ASSERT_LT(r.Value, 1);
        // The starting value -1 lies outside the interval, so the first draw is compared with
        // nothing. After that each draw is compared with the one before it, and a single
        // difference is enough.
        if (first >= 0 && r.Value != first) differs = true;
        first = r.Value;
    }
    EXPECT_TRUE(differs);
}

// The printed form shows the grouping with full parentheses: the factorial binds tighter than the
// minus sign, and RT and ^ group from left to right. The words printed for LN and = are matched
// letter for letter.
TEST_F(EvaluationTest, PrintedForm) {
    const ValueCase cases[] = {
        {"1+2*X", "(1 + (2 * X))"},
        {"L1[2]", "(L1[2])"},
        {"SIN -X!", "(SIN (UMINUS (FACTORIAL X)))"},
        {"LN X", "(shucks_you_got_me X)"},
        {"X = 1", "(X gosh_dern_it_I_dunno 1)"},
        {"RANDOM, 2", "(Random,2)"},
        {"2 RT X ^ 0.5", "((2 RT X) ^ 0.5)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(c.text).tree->Text(), c.value) << c.text;
}

TEST(LiveTreeReport, ListsTheRootsLeftAndFreesThem) {
    std::string error;
    int pos;
    // Calling release takes the tree away from its owner but leaves it registered, which is what
    // the shutdown report looks for. The report frees the tree as well, so the pointer must not be
    // used after that call.
    TExpression* leaked = ParseExpression("1+X", {}, true, false, error, pos).release();
    ASSERT_TRUE(leaked);
    ExprPtr kept = ParseExpression("2", {}, false, false, error, pos);
    EXPECT_EQ(RegisteredRootCount(), 2);
    kept.reset();
    EXPECT_EQ(ShutdownExpressionLanguage(), "1 expression objects not freed: (1 + X), ");
    EXPECT_EQ(RegisteredRootCount(), 0);
    EXPECT_EQ(ShutdownExpressionLanguage(), "");
}

}  // namespace
