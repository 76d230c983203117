// Random texts from the language's own pieces: every parse ends in a tree or an error inside
// the text, evaluation never fails outside its codes and faults, and nothing is left behind.
#include <gtest/gtest.h>

#include <random>

#include "data_list.h"
#include "tree_printer.h"
#include "variables.h"

namespace {

// Builds 20000 texts of 1 to 14 pieces from a fixed seed and sends each down one of two paths.
// Without a tree, the error text and its position are checked; with one, the value is printed and
// the tree freed. Both paths end by counting registered roots, so a leak is reported with the text
// that caused it. L1 holds three items and E0 none, so list operators meet both kinds.
TEST(ParserRobustness, RandomTextsParseCleanly) {
    TDataList* l1 = NewDataList("L1");
    for (Real v : {1.0L, -2.0L, 3.5L}) l1->Add(v);
    NewDataList("E0");
    const char* pieces[] = {"1",   "0",  "2.5",    ".",      "E",    "e3",    "X",       "T",
                            "L1",  "E0", "PI",     "RANDOM", "SIN",  "sin^2", "ARCCOSH", "SUM",
                            "AVG", "RT", "AND",    "OR",     "XOR",  "NOT",   "!",       "+",
                            "-",   "*",  "/",      "^",      "=",    "<",     "<=",      ">",
                            "<>",  ",",  "(",      ")",      "[",    "]",     " ",       "\t",
                            "@",   "Y",  "1E4000", "1755",   "FPART"};
    std::mt19937 rng(12345);
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 14);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int k = length(rng); k > 0; --k) text += pieces[pick(rng)];
        ParseOutcome o = Parse(text);
        if (!o.tree) {
            // Spaces alone give no tree and no error, so the checks below would fail on them; a
            // text with a tab must still report one.
            if (text.find_first_not_of(' ') == std::string::npos) continue;
            EXPECT_FALSE(o.error.empty()) << text;
            EXPECT_GE(o.pos, 0) << text;
            EXPECT_LE(o.pos, static_cast<int>(std::min<size_t>(text.size(), 255)) + 1) << text;
            EXPECT_EQ(RegisteredRootCount(), 0) << text;
            continue;
        }
        SetXValue(0.5L);
        SetTValue(-3);
        EXPECT_FALSE(ValueTextOf(*o.tree).empty()) << text;
        o.tree.reset();
        EXPECT_EQ(RegisteredRootCount(), 0) << text;
    }
    DeleteAllDataLists();
}

}  // namespace
