// quorvane-cli regress run as a program: report on standard output, refusals on standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "cli_runner.h"

namespace {

// Named after the running test: ctest runs the tests of this file in parallel.
std::string Temp(const std::string& name) {
    return ::testing::TempDir() + "qv_regress_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

// The temporary stream is destroyed at the end of its statement, so the file is flushed and closed
// before the path goes back to the caller and the program reads it. Binary mode keeps the "\r\n"
// endings of some inputs exactly as written.
std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = Temp(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

CliRun Cli(const std::string& args) {
    return RunCli("regress " + args);
}

TEST(RegressCliTest, LinearReportAndGraph) {
    const std::string file = WriteFile("lin.txt", "1,2\n2,4\n3,6\n");
    const CliRun r = Cli("linear '" + file + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    // SumXY is 1*2 + 2*4 + 3*6 = 28. The report keeps "b = 0", while the graph text drops the zero
    // constant and ends at 2x.
    EXPECT_EQ(r.out,
              "Linear Regression\nX-Values: L1\tY-Values: L2\ny = ax + b\na = 2\nb = 0\n \n"
              "R Squared = 1\nr = 1\nSumXY = 28\nGraph: 2x\n");
    EXPECT_EQ(r.err, "");
}

TEST(RegressCliTest, RowNumbersAndExponential) {
    // With --rows the first column becomes Y and x is the line's number: (1,3), (2,5), (3,7) give
    // 2x + 1. The 99 must have no effect on the fit.
    const std::string rows = WriteFile("rows.txt", "3 99\r\n5\r\n7\r\n");
    CliRun r = Cli("--rows linear '" + rows + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("X-Values: Row Numbers\tY-Values: L1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Graph: 2x + 1\n"), std::string::npos) << r.out;

    // The points lie on 2^x, so a is 1, and the graph text keeps that 1 because a "*" follows it.
    const std::string exp = WriteFile("exp.txt", "0 1\n1 2\n2 4\n");
    r = Cli("exponential '" + exp + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("y = a*b^x\na = 1\nb = 2\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Graph: 1*2^x\n"), std::string::npos) << r.out;
}

TEST(RegressCliTest, Refusals) {
    // Three records are one short for quadratic, although they would do for a straight line.
    const std::string three = WriteFile("three.txt", "1,2\n2,4\n3,7\n");
    // The x of 0 has no logarithm.
    const std::string zero = WriteFile("zero.txt", "0,1\n1,2\n2,4\n");
    const std::string two = WriteFile("two.txt", "1,2\n2,4\n");
    const std::string bad = WriteFile("bad.txt", "1,2\n2,4\n3,x6\n");
    struct Case {
        std::string args;
        std::string err;
    } cases[] = {
        {"quadratic '" + three + "'",
         "You cannot do quadratic regression on a list with fewer than 4 records\n"},
        {"logarithmic '" + zero + "'", "The model could not be fit as specified\n"},
        {"median-median '" + two + "'",
         "The data must have at least three data points to calculate a median-median line\n"},
        {"linear '" + bad + "'", "Invalid number in file " + bad + " at line 3, position 2.\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_EQ(r.err, c.err) << c.args;
        // A refusal must leave standard output empty, so no part of a report may be printed before
        // the fit has succeeded.
        EXPECT_EQ(r.out, "") << c.args;
    }
}

TEST(RegressCliTest, WrongUsage) {
    // In order: no arguments, no file, an unknown model, an unknown option, and one argument too
    // many. Status 2 sets these apart from the refusals above, which end with 1.
    for (const char* args : {"", "linear", "cubicle x.txt", "linear --bogus x.txt", "a b c"}) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage: quorvane-cli regress MODEL [--rows] FILE"), std::string::npos)
            << args;
    }
}

}  // namespace
