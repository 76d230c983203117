/*
 * Checks ReadCommandLine against a fixed set of names in place of the disk: the last name found
 * there is opened, and an unknown name becomes one error line quoting it twice.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CommandLine, LastExistingFileWinsOthersAreReported) {
    const std::set<std::string> existing{"a.qvs", "b.qvs"};
    auto exists = [&](const std::string& f) { return existing.count(f) > 0; };
    const TCommandLineResult r = ReadCommandLine({"a.qvs", "foo", "b.qvs"}, exists);
    EXPECT_EQ(r.FileToOpen, "b.qvs");
    ASSERT_EQ(r.Errors.size(), 1u);
    EXPECT_EQ(r.Errors[0], "Invalid command-line option: File \"foo\" does not exist \"foo\"");
    EXPECT_EQ(ReadCommandLine({}, exists).FileToOpen, "");
}

}  // namespace
