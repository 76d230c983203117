// EvaluateConstant: blank texts, parse failures with their caret, lists, result codes with the
// failing node's position, and arithmetic faults turned into codes.
#include <gtest/gtest.h>

#include "constant_expression.h"
#include "data_list.h"

namespace {

// Runs EvaluateConstant over one table, where a row holds a text and the whole outcome expected of
// it. A row either fails to parse, with a message and caret position, or is blank, or gives a tree
// with an item count, the first item's result and the value text. The data list L1 has to be
// registered before the loop, since rows name it.
struct ConstantCase {
    const char* text;
    const char* parseError;  // "" when the text parses (or is blank)
    int errorPos;
    int count;  // 0 when not parsed
    int32_t code;
    int32_t position;
    const char* valueText;
};

TEST(EvaluateConstant, OutcomesOfEachKind) {
    TDataList* l = NewDataList("L1");
    for (Real v : {4.0L, 5.0L}) l->Add(v);
    // First holds only the first item's result, so "(1,2/0)" expects ecNone although its value
    // text shows the second item failing. The thrown overflow carries position 0, not a node's
    // place.
    const ConstantCase cases[] = {
        {"", "", -1, 0, 0, 0, ""},
        {"   ", "", -1, 0, 0, 0, ""},
        {"2*", "No right operand", 1, 0, 0, 0, ""},
        {"1+X", "Expressions with X are not allowed here", 3, 0, 0, 0, ""},
        {"1+2*3", "", -1, 1, ecNone, 1, "7"},
        {"(1,2/0)", "", -1, 2, ecNone, 1, "(1,Division by zero)"},
        {"L1", "", -1, 2, ecNone, 1, "(4,5)"},
        {"2+SQRT(-1)", "", -1, 1, ecDomain, 3, "Domain error"},
        {"1/0", "", -1, 1, ecDivisionByZero, 1, "Division by zero"},
        {"1E4000*1E4000", "", -1, 1, ecOverflow, 0, "Overflow"},
        {"AVG (L1*0)[1]", "", -1, 1, ecNone, 1, "0"},
    };
    for (const ConstantCase& c : cases) {
        SCOPED_TRACE(c.text);
        const TConstantValue v = EvaluateConstant(c.text, ExprSettings{});
        EXPECT_EQ(v.ErrorText, c.parseError);
        EXPECT_EQ(v.ErrorPos, c.errorPos);
        EXPECT_EQ(v.Blank(), !*c.parseError && c.count == 0);
        // A mismatch must end the test here, because the lines below dereference v.Tree.
        ASSERT_EQ(v.Parsed(), c.count > 0);
        if (!v.Parsed()) continue;
        EXPECT_EQ(v.Tree->Count(), c.count);
        EXPECT_EQ(v.Single(), c.count == 1);
        EXPECT_EQ(v.First.Code, c.code);
        EXPECT_EQ(v.First.Position, c.position);
        EXPECT_EQ(v.ValueText(), c.valueText);
    }
    DeleteAllDataLists();
}

}  // namespace
