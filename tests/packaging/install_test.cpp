// Installing: cmake --install puts the binaries, desktop entry, icon, MIME type and man pages
// where a desktop finds them, and each passes the desktop's own checks where the tools exist.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef QV_WITH_GUI
#include <QMimeDatabase>
#endif

namespace fs = std::filesystem;

namespace {

// A status of -1 stands for a command that could not be started or did not exit normally, so it
// can never pass a comparison with 0.
struct TRun {
    int Status = -1;
    std::string Output;  // standard output and error together
};

TRun Shell(const std::string& command) {
    TRun r;
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (p == nullptr) return r;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.Output.append(buffer, n);
    // The pipe has been read to its end by now, so the command cannot be stuck on a full pipe
    // while pclose waits for it. The result is a wait status, and the exit code may be taken from
    // it just when the process exited normally.
    const int rc = ::pclose(p);
    r.Status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return r;
}

// The shell's own command -v fails for a name it cannot find. Tests use this to leave out a check
// when the tool is absent, not to fail.
bool HaveTool(const char* name) {
    return Shell(std::string("command -v ") + name).Status == 0;
}

// A file that cannot be opened gives an empty string, so a later search for text in it fails and
// not the reading itself.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes a path one word for the shell, even with spaces. The path must not contain a single quote,
// which would end the quoting early.
std::string Quoted(const fs::path& p) {
    // Appended piece by piece: GCC 12 warns falsely about chained string additions here.
    std::string s = "'";
    s += p.string();
    s += '\'';
    return s;
}

// One installation for the whole suite, removed at the end.
class InstallTest : public ::testing::Test {
  protected:
    // Runs once before the first test, when no fixture object exists yet, which is why the results
    // are static. The outcome is stored here, and SetUp checks it before each test, so a failed
    // installation shows its own output.
    static void SetUpTestSuite() {
        prefix_ =
            new fs::path(fs::temp_directory_path() / ("qv_install_" + std::to_string(::getpid())));
        // The process id keeps test processes running at the same time apart. Whatever an earlier
        // process with the same id left behind is cleared first, so the tests see files from this
        // installation alone.
        fs::remove_all(*prefix_);
        const TRun r = Shell(std::string("'") + QV_CMAKE + "' --install '" + QV_BUILD_DIR +
                             "' --prefix " + Quoted(*prefix_));
        installStatus_ = r.Status;
        installOutput_ = new std::string(r.Output);
    }
    static void TearDownTestSuite() {
        // Needs the path, so the directory goes before the pointer is deleted.
        fs::remove_all(*prefix_);
        delete prefix_;
        delete installOutput_;
    }
    void SetUp() override { ASSERT_EQ(installStatus_, 0) << *installOutput_; }

    static fs::path In(const std::string& relative) { return *prefix_ / relative; }

    // Plain pointers, made and freed by the suite's set-up and tear-down, so no object with a
    // destructor lives until the program exits.
    static fs::path* prefix_;
    static int installStatus_;
    static std::string* installOutput_;
};

fs::path* InstallTest::prefix_ = nullptr;
int InstallTest::installStatus_ = -1;
std::string* InstallTest::installOutput_ = nullptr;

TEST_F(InstallTest, BinariesAnswerVersionWithoutADisplay) {
    std::vector<std::string> programs = {"quorvane-cli"};
#ifdef QV_WITH_GUI
    programs.push_back("quorvane");
#endif
    for (const std::string& program : programs) {
        const fs::path binary = In("bin/" + program);
        ASSERT_TRUE(fs::exists(binary)) << binary;
        EXPECT_EQ(access(binary.c_str(), X_OK), 0) << binary;
        // With the display variables and the platform choice removed, the program passes just when
        // it prints its version without needing a display.
        const TRun r = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                             Quoted(binary) + " --version");
        EXPECT_EQ(r.Status, 0) << program;
        // The comparison is exact and the output includes standard error, so even one extra
        // warning line fails it.
        EXPECT_EQ(r.Output, program + " " + QV_VERSION + "\n");
    }
}

TEST_F(InstallTest, ManPagesAreCompressedAndClean) {
    for (const char* page : {"quorvane.1.gz", "quorvane-cli.1.gz"}) {
        const fs::path file = In(std::string("share/man/man1/") + page);
        ASSERT_TRUE(fs::exists(file)) << file;
        const std::string bytes = Slurp(file);
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes.substr(0, 2), "\x1f\x8b") << page;  // gzip
        if (!HaveTool("man")) continue;
        const TRun r = Shell("MANWIDTH=80 man --warnings -l " + Quoted(file) + " >/dev/null");
        EXPECT_EQ(r.Status, 0) << page;
        EXPECT_EQ(r.Output, "") << page;  // no formatter warnings
    }
}

// Every command the tool lists has its section in the man page.
TEST_F(InstallTest, ManPageDescribesEveryCommand) {
    const TRun help = Shell(Quoted(In("bin/quorvane-cli")) + " --help");
    ASSERT_EQ(help.Status, 0);
    const TRun page = Shell("gzip -dc " + Quoted(In("share/man/man1/quorvane-cli.1.gz")));
    ASSERT_EQ(page.Status, 0);
    // Starts at the list of commands. If the help has no such heading, find gives npos and substr
    // throws, which fails the test.
    std::istringstream lines(help.Output.substr(help.Output.find("Commands:")));
    std::string line;
    // Drops the heading line itself.
    std::getline(lines, line);
    int commands = 0;
    // The list ends at the first line that is not indented by two spaces.
    while (std::getline(lines, line) && line.rfind("  ", 0) == 0) {
        // The name runs from column 2 to the next space: in "  render  ..." the space is at 8, so
        // the length is 8 - 2 = 6. Without a space the length is huge and the rest of the line is
        // taken.
        const std::string command = line.substr(2, line.find(' ', 2) - 2);
        // The line break in the search text makes the heading match to its end, so a longer name
        // that starts the same does not count.
        EXPECT_NE(page.Output.find(".SS " + command + "\n"), std::string::npos) << command;
        ++commands;
    }
    // Guards against a pass with nothing checked, if the list could not be read.
    EXPECT_GE(commands, 4);
}

#ifdef QV_WITH_GUI
TEST_F(InstallTest, DesktopEntryIconAndMimeTypeFitTogether) {
    const fs::path desktop = In("share/applications/quorvane.desktop");
    const fs::path mime = In("share/mime/packages/quorvane.xml");
    const fs::path icon = In("share/icons/hicolor/scalable/apps/quorvane.svg");
    for (const fs::path& p : {desktop, mime, icon,
                              In("share/icons/hicolor/scalable/mimetypes/"
                                 "application-x-quorvane-status.svg")})
        ASSERT_TRUE(fs::exists(p)) << p;
    // The entry's Icon value is the base name of the installed quorvane.svg, and its MimeType is
    // the type that the recognition test below expects. The line breaks make each value match to
    // its end.
    const std::string entry = Slurp(desktop);
    for (const char* line : {"Exec=quorvane %f\n", "Icon=quorvane\n",
                             "MimeType=application/x-quorvane-status;\n", "Type=Application\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    if (HaveTool("desktop-file-validate")) {
        const TRun r = Shell("desktop-file-validate " + Quoted(desktop));
        EXPECT_EQ(r.Status, 0) << r.Output;
        EXPECT_EQ(r.Output, "");  // not even hints
    }
    if (HaveTool("xmllint")) {
        for (const fs::path& p : {mime, icon}) {
            // Checks that the file is well-formed XML without printing it; an SVG is XML as well.
            const TRun r = Shell("xmllint --noout " + Quoted(p));
            EXPECT_EQ(r.Status, 0) << p << r.Output;
        }
    }
}

// The type is found by name and, without the name, by the header text at the start of a file.
TEST_F(InstallTest, StatusFilesAreRecognisedByNameAndByContent) {
    if (HaveTool("update-mime-database")) {
        const TRun r = Shell("update-mime-database " + Quoted(In("share/mime")));
        EXPECT_EQ(r.Status, 0) << r.Output;
        // A line of globs2 starts with a weight, which the search leaves out.
        EXPECT_NE(Slurp(In("share/mime/globs2")).find("application/x-quorvane-status:*.qvs"),
                  std::string::npos);
    }
    // QMimeDatabase reads XDG_DATA_DIRS once, at its first use in this process.
    ::setenv("XDG_DATA_DIRS", (In("share").string() + ":/usr/share").c_str(), 1);
    // The name has no extension, so the type can come from the content alone.
    const fs::path noName = *prefix_ / "work";
    {
        // The inner block closes the stream, so the bytes are on disk before the database reads
        // the file.
        std::ofstream out(noName, std::ios::binary);
        // The length is given because the literal holds zero bytes and would otherwise end at the
        // first: 2 bytes, 20 of text and 5 more make 27.
        out.write("\x14\x00Quorvane Status File\x00\x01\x00\x00\x00", 27);
    }
    QMimeDatabase db;
    // The file a.qvs does not exist; matching by extension looks at the name alone.
    EXPECT_EQ(db.mimeTypeForFile(QString::fromStdString((*prefix_ / "a.qvs").string()),
                                 QMimeDatabase::MatchExtension)
                  .name()
                  .toStdString(),
              "application/x-quorvane-status");
    EXPECT_EQ(
        db.mimeTypeForFile(QString::fromStdString(noName.string()), QMimeDatabase::MatchContent)
            .name()
            .toStdString(),
        "application/x-quorvane-status");
}
#endif

}  // namespace
