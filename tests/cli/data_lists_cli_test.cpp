// quorvane-cli import and export: the lists they read and write, their errors and exit
// statuses, and that a failing command writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_runner.h"
#include "scratch_folder.h"
#include "status_file.h"

namespace {

using Lists = std::vector<TStatusDataList>;

// Gives the tests a status file whose lists differ in length (A has three values, B two) and whose
// window, decimals and graphs are set, so that an import that dropped or reset them would be
// noticed.
class DataListsCli : public ::testing::Test {
  protected:
    void SetUp() override {
        TStatus s = NewStatus();
        s.Window.XMax = 42;
        s.Expr.Decimals = 3;
        s.Graphs[0] = {{"sin x", "", kColorBlue, 1, true}, {"", "", kColorRed, 1, true}};
        s.Lists = {{"A", {1, 2, 3}}, {"B", {10, 20}}};
        WriteStatusFile(work, s);
    }
    // Quoted for the shell; built piece by piece, as GCC 12 warns falsely about "'" + s + "'".
    std::string P(const std::filesystem::path& p) const {
        // Single quotes keep the shell from touching spaces and other special characters; the path
        // itself must not contain a single quote.
        std::string quoted = "'";
        quoted += p.string();
        quoted += '\'';
        return quoted;
    }
    // Creates an input file in the scratch folder and returns its quoted path, ready to be put
    // into a command line.
    std::string Text(const std::string& name, const std::string& bytes) const {
        WriteBytes(dir / name, bytes);
        return P(dir / name);
    }
    Lists ListsOf(const std::filesystem::path& p) const { return ReadStatusFile(p).Lists; }

    // Must stay declared before the two paths below, whose initializers use it.
    TScratchFolder dir;
    std::filesystem::path work = dir / "work.qvs";
    std::filesystem::path out = dir / "out";
};

// The rows run to the end of the longest chosen list, and a shorter list leaves its field empty: B
// has no third value, so the last row is "3,". Columns follow the order of --lists, names match in
// either letter case, and the header shows the stored spelling, so b is written as B. The two
// bytes C2 A7 are one UTF-8 character and therefore a valid delimiter. Their literals are split
// because a hex escape would otherwise swallow the digits that follow.
TEST_F(DataListsCli, ExportWritesWhatTheDialogWrites) {
    struct Case {
        std::string options;
        std::string bytes;
    } cases[] = {
        {"", "1,10\r\n2,20\r\n3,\r\n"},
        {"--names", "A,B\r\n1,10\r\n2,20\r\n3,\r\n"},
        {"--lists b,A --names", "B,A\r\n10,1\r\n20,2\r\n,3\r\n"},
        {"--lists=B --delimiter tab", "10\r\n20\r\n"},
        {"--delimiter tab", "1\t10\r\n2\t20\r\n3\t\r\n"},
        {"--delimiter space", "1 10\r\n2 20\r\n3 \r\n"},
        {"--delimiter ';' --names", "A;B\r\n1;10\r\n2;20\r\n3;\r\n"},
        {"--delimiter comma", "1,10\r\n2,20\r\n3,\r\n"},
        {"--delimiter '\xC2\xA7'",
         "1\xC2\xA7"
         "10\r\n2\xC2\xA7"
         "20\r\n3\xC2\xA7\r\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = RunCli("export " + c.options + " " + P(work) + " -o " + P(out));
        EXPECT_EQ(r.status, 0) << c.options << ": " << r.err;
        EXPECT_EQ(r.err, "");
        // Compares raw bytes, so the CR LF line ends and the empty last fields count too.
        EXPECT_EQ(ReadBytes(out), c.bytes) << c.options;
    }
}

// Status 2 stands for a wrong command line, status 1 for a well-formed one that fails on its data
// or file. The delimiter must be one whole character: two letters, nothing, and the lone first
// byte of a two-byte UTF-8 character are refused.
TEST_F(DataListsCli, ExportRefusalsWriteNothing) {
    // The old content must survive each refusal, so the output may not be opened for writing
    // before everything has been checked.
    WriteBytes(out, "old");
    struct Case {
        std::string args;
        int status;
        std::string err;  // the start of standard error
    } cases[] = {
        {"--lists A,nope " + P(work), 1, "error: no data list named \"nope\"\n"},
        {"--delimiter xx " + P(work), 2, "quorvane-cli export: --delimiter"},
        {"--delimiter '' " + P(work), 2, "quorvane-cli export: --delimiter"},
        {"--delimiter '\xC2' " + P(work), 2, "quorvane-cli export: --delimiter"},
        {"--bogus " + P(work), 2, "quorvane-cli export: unknown option --bogus"},
        {P(dir / "missing.qvs"), 1, "error: Cannot open"},
    };
    for (const Case& c : cases) {
        const CliRun r = RunCli("export " + c.args + " -o " + P(out));
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << r.err;
        EXPECT_EQ(ReadBytes(out), "old") << c.args;
    }
    EXPECT_EQ(RunCli("export " + P(work)).status, 2) << "no -o";
}

TEST_F(DataListsCli, ImportModesAndTargets) {
    struct Case {
        std::string options;
        std::string text;
        Lists lists;
    } cases[] = {
        // One name: every number into it; a name in another case appends to the list.
        {"--lists a", "4 5\r\n6,7", {{"A", {1, 2, 3, 4, 5, 6, 7}}, {"B", {10, 20}}}},
        {"--lists New", "4 5\r\n6", {{"A", {1, 2, 3}}, {"B", {10, 20}}, {"New", {4, 5, 6}}}},
        // Several names: one column each; an empty name leaves its column out.
        {"--lists A,,C",
         "4,5,6\r\n7,8,9",
         {{"A", {1, 2, 3, 4, 7}}, {"B", {10, 20}}, {"C", {6, 9}}}},
        {"--lists C --per-line 2",
         "4,5\r\n6,7",
         {{"A", {1, 2, 3}}, {"B", {10, 20}}, {"C", {4, 6}}}},
        {"--lists=b,A --per-line=3", "4,5,6", {{"A", {1, 2, 3, 5}}, {"B", {10, 20, 4}}}},
    };
    for (const Case& c : cases) {
        // Each run starts again from the unchanged work file and writes elsewhere, so the cases do
        // not add to one another.
        const CliRun r = RunCli("import " + c.options + " --status " + P(work) + " " +
                                Text("in.txt", c.text) + " -o " + P(out));
        // Stops here on failure, because the output could still hold the lists of the case before.
        ASSERT_EQ(r.status, 0) << c.options << ": " << r.err;
        EXPECT_EQ(ListsOf(out), c.lists) << c.options;
    }
    // Everything else of the status is kept.
    const TStatus s = ReadStatusFile(out);
    EXPECT_EQ(s.Window.XMax, 42);
    EXPECT_EQ(s.Expr.Decimals, 3);
    // The blank second line counts as well: graphs without text are kept.
    ASSERT_EQ(s.Graphs[0].size(), 2u);
    EXPECT_EQ(s.Graphs[0][0].Text, "sin x");

    // Without --status: an empty status with the default settings.
    ASSERT_EQ(RunCli("import --lists Data " + Text("x.txt", "1") + " -o " + P(out)).status, 0);
    const TStatus fresh = ReadStatusFile(out);
    EXPECT_EQ(fresh.Lists, (Lists{{"Data", {1}}}));
    EXPECT_EQ(fresh.Window.XMax, NewStatus().Window.XMax);
}

TEST_F(DataListsCli, ImportRefusalsWriteNothing) {
    WriteBytes(out, "old");
    const std::string text = Text("t.txt", "1,2\r\n3,x\r\n");
    struct Case {
        std::string args;
        int status;
        std::string err;
    } cases[] = {
        {"--lists A,B " + text, 1,
         "Invalid number in file " + (dir / "t.txt").string() + " at line 2, position 3.\n"},
        {"--lists 2x " + text, 1, "List names must begin with a letter or underscore.\n"},
        {"--lists A,sin " + text, 1,
         "There is already a list, variable or function named \"sin\".\n"},
        {"--lists '' " + text, 1, "You must choose a data list to be imported into.\n"},
        {"--lists A,B,C --per-line 2 " + text, 2, "quorvane-cli import: more names"},
        {"--lists A --per-line 0 " + text, 2, "quorvane-cli import: --per-line"},
        {"--lists A --per-line 65536 " + text, 2, "quorvane-cli import: --per-line"},
        {text, 2, "quorvane-cli import: --lists is required"},
        {"--lists A", 2, "quorvane-cli import: no TEXT"},
        {"--lists A " + P(dir / "none.txt"), 1, "Cannot read file"},
    };
    for (const Case& c : cases) {
        const CliRun r = RunCli("import " + c.args + " --status " + P(work) + " -o " + P(out));
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(ReadBytes(out), "old") << c.args;
    }
}

TEST_F(DataListsCli, ImportOfAnExportGivesTheSameLists) {
    TStatus s = NewStatus();
    // The values need many digits or a large exponent, and the comparison at the end is exact, so
    // the export must write enough digits to restore them. Q and R are shorter than P and leave
    // empty fields; R, with no values at all, must come back as an empty list instead of
    // vanishing.
    s.Lists = {{"P", {0.1L, -1e-7L, 123456789012345.0L, 2.5e300L}}, {"Q", {1.0L / 4}}, {"R", {}}};
    WriteStatusFile(work, s);
    const auto text = dir / "lists.txt";
    ASSERT_EQ(RunCli("export " + P(work) + " -o " + P(text)).status, 0);
    // The export wrote no header, so the names are given again in column order. Without --status
    // the result holds these three lists only.
    const CliRun r = RunCli("import --lists P,Q,R " + P(text) + " -o " + P(out));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ListsOf(out), s.Lists);
}

}  // namespace
