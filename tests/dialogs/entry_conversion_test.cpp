// The number fields' conversions: plain decimal reading and the expression routine of the dialogs.
#include <gtest/gtest.h>

#include "data_list.h"
#include "entry_conversion.h"
#include "expr_settings.h"

namespace {

// Checks two converters from text to number: a strict reader of plain decimals, and the routine
// that evaluates a whole expression. Both report position 0 for success and otherwise a position
// counted from one, the first as its result and the second through a reference. The expression
// tests depend on the global expression settings, which their fixture resets before each test.
struct PlainCase {
    const char* text;
    int errorPos;
    Real value;
};

TEST(ReadPlainNumber, AcceptsDecimalsAndPointsAtTheFirstMisfit) {
    // A position may lie one past the end: "1e" lacks its exponent and gives 3, the empty text
    // gives 1. Leading spaces are accepted but a trailing one is a misfit, and a number too large
    // for Real is refused at 1.
    const PlainCase cases[] = {
        {"12.5", 0, 12.5L},  {"  -3e2", 0, -300}, {"+.5", 0, 0.5L}, {"7.", 0, 7},
        {"1E-3", 0, 0.001L}, {"1a", 2, 0},        {"2+3", 2, 0},    {"", 1, 0},
        {"-", 2, 0},         {"1e", 3, 0},        {"1.5 ", 4, 0},   {"1,2", 2, 0},
        {"1e99999", 1, 0},
    };
    for (const auto& c : cases) {
        // The -1 is a marker: on failure the reader must leave the caller's number untouched.
        Real number = -1;
        EXPECT_EQ(ReadPlainNumber(c.text, number), c.errorPos) << c.text;
        if (c.errorPos == 0)
            EXPECT_EQ(number, c.value) << c.text;
        else
            EXPECT_EQ(number, -1) << c.text;
    }
}

struct EntryCase {
    const char* text;
    int errorPos;
    const char* message;  // nullptr: the preset message stays
};

class EntryFieldConversion : public ::testing::Test {
  protected:
    void SetUp() override { ApplyExprSettings({false, -1}); }
};

TEST_F(EntryFieldConversion, ParsesAndEvaluatesOneValue) {
    Real number = 0;
    std::string message = kEntryMustBeNumber;
    // Starts at a value that is no valid result, so the 0 below must have been written by the
    // routine.
    int pos = -5;
    EntryFieldStringToNumber("2+3", number, message, pos);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(number, 5);
    EntryFieldStringToNumber("2*PI", number, message, pos);
    EXPECT_EQ(pos, 0);
    EXPECT_NEAR(static_cast<double>(number), 6.283185307179586, 1e-15);
}

TEST_F(EntryFieldConversion, ReportsErrorsWithOneBasedPositions) {
    const EntryCase cases[] = {
        {"1+", 2, "No right operand"},
        {"X+1", 2, "Expressions with X are not allowed here"},
        {"T", 2, "Expressions with T are not allowed here"},
        {"1,2", 1, nullptr},
        {"", 1, nullptr},
        {"   ", 1, nullptr},
        {"1/0", 1, "Division by zero"},
        {"2+1/0", 3, "Division by zero"},
        {"1E99999", 1, "Overflow"},
    };
    for (const auto& c : cases) {
        Real number = 42;
        // The caller presets the general message, and the routine replaces it only when it has a
        // more exact one. Rows with nullptr expect the preset text to survive.
        std::string message = kEntryMustBeNumber;
        int pos = 0;
        EntryFieldStringToNumber(c.text, number, message, pos);
        EXPECT_EQ(pos, c.errorPos) << c.text;
        EXPECT_EQ(message, c.message ? c.message : kEntryMustBeNumber) << c.text;
    }
}

TEST_F(EntryFieldConversion, RefusesADataListOfSeveralItemsAtPositionOne) {
    TDataList* list = NewDataList("ENTRYLIST");
    list->Add(1);
    list->Add(2);
    list->Add(3);
    Real number = 0;
    std::string message = kEntryMustBeNumber;
    int pos = 0;
    EntryFieldStringToNumber("ENTRYLIST", number, message, pos);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(message, kEntryMustBeNumber);
    // The index counts from one, so [2] picks the second item and makes a single value of the
    // list.
    EntryFieldStringToNumber("ENTRYLIST[2]", number, message, pos);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(number, 2);
    // This fixture has no TearDown that clears lists, so the test must remove its own.
    DeleteDataList(list);
}

}  // namespace
