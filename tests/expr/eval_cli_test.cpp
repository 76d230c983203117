// quorvane-cli eval, run as a user runs it: output, exit status and standard input mode.
#include <gtest/gtest.h>

#include <string>

#include "cli_runner.h"

namespace {

// Runs the eval command through RunCli and compares what it prints and its exit status. Status 0
// means the expression was evaluated, even if its value is an error such as a division by zero; 1
// means a blank text or one that does not parse; 2 means unusable arguments, with nothing expected
// in the captured output.
CliRun Cli(const std::string& args, const std::string& input = "") {
    return RunCli("eval " + args, input);
}

TEST(EvalCli, Contract) {
    const struct {
        const char* args;
        const char* out;
        int status;
    } cases[] = {
        {"'1+2'", "3\n", 0},
        {"'1/0'", "Division by zero\n", 0},
        {"'(1,2)*2'", "(2,4)\n", 0},
        {"'1+'", "error at 1: No right operand\n", 1},
        {"'X+1'", "error at 1: Expressions with X are not allowed here\n", 1},
        {"--x 2 'X^2'", "4\n", 0},
        {"--t pi 'T'", "3.14159265358979\n", 0},
        {"--degrees 'sin 30'", "0.5\n", 0},
        {"--decimals 2 '1/3'", "0.33\n", 0},
        // The same range as status files and Preferences: -1 (general format) and 0 to 19.
        {"--decimals 19 '1/3'", "0.3333333333333333333\n", 0},
        {"--decimals 0 '2.7'", "2\n", 0},
        {"--decimals -1 '1/3'", "0.333333333333333\n", 0},
        {"--decimals 20 '1/3'", "", 2},
        {"--decimals -2 '1/3'", "", 2},
        {"--decimals 1x '1/3'", "", 2},
        {"--list L1=1,2,3 'SUM L1'", "6\n", 0},
        {"--list L1= 'L1'", "()\n", 0},
        {"--list sin=1 'sin'", "", 2},
        {"'  '", "", 1},
        {"", "", 2},
        {"--bogus 1", "", 2},
        {"--x 3 -- -x", "-3\n", 0},
    };
    for (const auto& c : cases) {
        CliRun r = Cli(c.args);
        EXPECT_EQ(r.out, c.out) << c.args;
        EXPECT_EQ(r.status, c.status) << c.args;
    }
}

// Five nested SUMs over a hundred items: linear work, not 100^5 passes.
TEST(EvalCli, NestedSumsOfAHundredItems) {
    std::string items;
    for (int k = 1; k <= 100; ++k) {
        if (k > 1) items += ',';
        items += std::to_string(k);
    }
    // From the inside out the sums are 5050, then 5050 - 100*5050 = -499950, then 50000050,
    // -4999999950 and 500000000050. Each level subtracts the inner sum from all hundred items.
    CliRun r = Cli("--list L1=" + items + " 'SUM(L1-SUM(L1-SUM(L1-SUM(L1-SUM L1))))'");
    EXPECT_EQ(r.out, "500000000050\n");
    EXPECT_EQ(r.status, 0);
}

// A line that fails is reported in its place and reading goes on, with status 0 at the end; a
// blank line gives a blank line, so output lines match input lines.
TEST(EvalCli, ReadsStandardInputLineByLine) {
    CliRun r = Cli("-", "1+1\n2*\n\n3\n");
    EXPECT_EQ(r.out, "2\nerror at 1: No right operand\n\n3\n");
    EXPECT_EQ(r.status, 0);
}

}  // namespace
