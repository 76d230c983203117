// quorvane-cli calc, run as a user runs it: one line of output, sentences on standard error,
// eval's parse errors, and the usage for bad arguments.
#include <gtest/gtest.h>

#include <string>

#include "cli_runner.h"

namespace {

// Drives the calc command through RunCli with a table of argument strings and compares exact
// output, error text and exit status. Status 0 goes with an answer, 1 with a calculation or an
// expression that fails, and 2 with bad arguments. A failed calculation puts its sentence on
// standard error, while a parse error goes to standard output and leaves standard error empty. A
// second test covers the help text.
TEST(CalcCli, Contract) {
    const struct {
        const char* args;
        const char* out;
        // An empty string here is a real expectation: nothing may be written to standard error.
        const char* err;  // nullptr: only the status and output are checked
        int status;
    } cases[] = {
        {"zero 'x^2-2' --from 0 --to 2", "x=1.4142135623731 y=2.16840434497101E-19\n", "", 0},
        {"zero 'x^2-2' --from 2 --to 0 --decimals 3", "x=1.414 y=0.000\n", "", 0},
        {"zero 'sin x' --from 1 --to 2pi", "x=3.14159265358979 y=-5.01655761266833E-20\n", "", 0},
        {"zero '1/x' --from -1 --to 1", "", "No zero found between -1 and 1\n", 1},
        {"minimum 'x^2-2x' --from -3 --to 5", "x=1 y=-1\n", "", 0},
        {"maximum 'sin x' --degrees --from 0 --to 180", "x=90 y=1\n", "", 0},
        {"maximum 'tan x' --from 1 --to 4", "", "The function has no maximum between 1 and 4\n", 1},
        {"intersection 'cos x' 'x' --from 0 --to 1", "x=0.739085133215161 y=0.739085133215161\n",
         "", 0},
        {"value 'x^2' --at 3", "x=3 y=9\n", "", 0},
        {"value '1/x' --at 0", "", "The function is not defined at x = 0\n", 1},
        {"derivative 'sin x' --at 0", "dy/dx=1\n", "", 0},
        {"derivative 'sin x' --degrees --at 0", "dy/dx=0.0174532925199433\n", "", 0},
        {"derivative 'sqrt x' --at 0", "", "The function has no derivative at x = 0\n", 1},
        {"integral 'x^2' --from 0 --to 3", "integral=9\n", "", 0},
        {"integral 'SUM L1*x' --list L1=1,2 --from 0 --to 2", "integral=6\n", "", 0},
        {"integral '1/x' --from 0 --to 1", "", "The integral does not converge between 0 and 1\n",
         1},
        {"zero '(1,2)-x' --from 0 --to 3", "",
         "The expression gives 2 values; a calculation needs a single value\n", 1},
        // parse errors as eval prints them
        {"zero 'x+' --from 0 --to 1", "error at 1: No right operand\n", "", 1},
        {"zero 't' --from 0 --to 1", "error at 1: Expressions with T are not allowed here\n", "",
         1},
        // bad usage
        {"", "", nullptr, 2},
        {"root 'x' --from 0 --to 1", "", nullptr, 2},
        {"zero 'x'", "", nullptr, 2},
        {"zero 'x' --at 1", "", nullptr, 2},
        {"value 'x' --from 0 --to 1", "", nullptr, 2},
        {"intersection 'x' --from 0 --to 1", "", nullptr, 2},
        {"zero 'x' --from 0 --to x", "", nullptr, 2},
        {"zero 'x' --from 0 --to 1 --list sin=1", "", nullptr, 2},
        {"zero 'x' --from 0 --to 1 --decimals 40", "", nullptr, 2},
        {"zero '  ' --from 0 --to 1", "", nullptr, 2},
    };
    for (const auto& c : cases) {
        // The single quotes inside args keep an expression with spaces, such as 'sin x', together
        // as one argument.
        const CliRun r = RunCli(std::string("calc ") + c.args);
        EXPECT_EQ(r.out, c.out) << c.args;
        EXPECT_EQ(r.status, c.status) << c.args;
        // A null pointer must not reach the comparison, since comparing a std::string with a null
        // C string is undefined.
        if (c.err) {
            EXPECT_EQ(r.err, c.err) << c.args;
        }
        // Usage cases match a fragment instead of the full text, so the usage can gain wording
        // without breaking them.
        if (c.status == 2) {
            EXPECT_NE(r.err.find("usage: quorvane-cli calc"), std::string::npos) << c.args;
        }
    }
}

// Help that was asked for is a success: status 0 and text on standard output, where bad arguments
// give status 2 and leave it empty.
TEST(CalcCli, HelpGoesToStandardOutput) {
    const CliRun r = RunCli("calc --help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("quorvane-cli calc integral EXPR --from A --to B"), std::string::npos);
}

}  // namespace
