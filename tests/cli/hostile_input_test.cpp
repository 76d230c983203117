// quorvane-cli against inputs meant to break it: endless devices, files too large for the
// memory it may use. Each ends with a clear message and exit status 1.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cli_runner.h"

namespace {

TEST(HostileInputCli, EndlessDevicesFailAtOnce) {
    const struct {
        const char* args;
        const char* err;
    } cases[] = {
        {"regress linear /dev/zero", "Invalid number in file /dev/zero at line 1, position 0.\n"},
        {"info /dev/zero", "error: \"/dev/zero\" is not a Quorvane status file\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.err, c.err) << c.args;
        EXPECT_EQ(r.status, 1) << c.args;
    }
}

TEST(HostileInputCli, ExhaustedMemoryIsAMessageAndStatus1) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#else
    // Four million rows need more than the 160 MB of address space the command may use.
    const std::string file = ::testing::TempDir() + "qv_many_rows_" + std::to_string(getpid());
    {
        std::ofstream out(file, std::ios::binary);
        std::string rows;
        for (int i = 0; i < (1 << 19); ++i) rows += "1\n";
        for (int i = 0; i < 8; ++i) out << rows;
    }
    const CliRun r = RunCli("regress --rows linear '" + file + "'", "", "ulimit -v 163840;");
    std::remove(file.c_str());
    // The reading names the file it could not hold; the lists it filled are given back.
    EXPECT_EQ(r.err, "Not enough memory to import \"" + file + "\"\n");
    EXPECT_EQ(r.status, 1);
#endif
}

TEST(HostileInputCli, VersionNeedsNoCommand) {
    const CliRun r = RunCli("--version");
    EXPECT_EQ(r.out, "quorvane-cli " QV_VERSION "\n");
    EXPECT_EQ(r.status, 0);
}

}  // namespace
