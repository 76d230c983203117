// Reading and saving status files on disk: messages with the file name, atomic replacement,
// failures that leave the old file as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "status_codec.h"
#include "status_errors.h"
#include "status_file.h"
#include "status_test_util.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, just like an empty file, so comparisons
// should expect some content.
std::vector<uint8_t> FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void PutBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Counts direct entries only, folders and hidden files included, so a temporary file left behind
// by a save raises the number.
size_t EntryCount(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// A file far larger than any status file, or a device that never ends, is refused before it
// fills the memory.
TEST(StatusFile, HugeFilesAndEndlessDevicesAreRefusedWithoutReadingThem) {
    TTempFolder dir;
    const fs::path huge = dir / "huge.qvs";
    // The file begins as a valid status, so its size is the only reason left to refuse it.
    PutBytes(huge, EncodeStatus(SampleStatus()));
    // Lengthening a file with truncate adds a hole that reads as zeros, so the test need not write
    // a gigabyte. The result is at least one byte over the limit.
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxStatusFileSize + 1)), 0);
    try {
        ReadStatusFile(huge);
        ADD_FAILURE() << "accepted";
    } catch (const EStatusFileOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open \"" + huge.string() +
                                             "\": the file is larger than 1 GB, more than any "
                                             "status file holds");
    }
    // A device reports no useful size, so a size check alone would not stop this read. Its zeros
    // do not form the header, which decides the error type.
    EXPECT_THROW(ReadStatusFile("/dev/zero"), ENotStatusFile);
}

TEST(StatusFile, SaveThenOpenGivesTheSameStatus) {
    TTempFolder dir;
    const TStatus s = SampleStatus();
    WriteStatusFile(dir / "work.qvs", s);
    EXPECT_EQ(FileBytes(dir / "work.qvs"), EncodeStatus(s));
    const TStatus back = ReadStatusFile(dir / "work.qvs");
    EXPECT_EQ(back.Graphs, s.Graphs);
    EXPECT_EQ(back.Lists.size(), s.Lists.size());
    EXPECT_EQ(EntryCount(dir.Path()), 1u);  // no temporary file left
}

TEST(StatusFile, SavingReplacesTheOldFileAndKeepsItsPermissions) {
    TTempFolder dir;
    const fs::path file = dir / "work.qvs";
    PutBytes(file, {1, 2, 3});
    ::chmod(file.c_str(), 0640);
    TStatus s;
    s.Lists = {{"L1", {1}}};
    WriteStatusFile(file, s);
    EXPECT_EQ(FileBytes(file), EncodeStatus(s));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask removes the file type bits and leaves the permissions. A replacement file created
    // with default permissions would normally not have 0640, so the mode has to be carried over
    // from the old file.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

TEST(StatusFile, SavingThroughASymbolicLinkReplacesTheFileItNames) {
    TTempFolder dir;
    PutBytes(dir / "real.qvs", {1});
    fs::create_symlink(dir / "real.qvs", dir / "link.qvs");
    WriteStatusFile(dir / "link.qvs", TStatus{});
    // Renaming a new file over the link would replace the link itself and leave real.qvs with its
    // old byte. Both checks together show that the link was followed first.
    EXPECT_TRUE(fs::is_symlink(dir / "link.qvs"));
    EXPECT_EQ(FileBytes(dir / "real.qvs"), EncodeStatus(TStatus{}));
}

TEST(StatusFile, FailedSaveLeavesTheOldFileAndReportsWhy) {
    TTempFolder dir;
    const fs::path file = dir / "work.qvs";
    const std::vector<uint8_t> old = EncodeStatus(SampleStatus());
    PutBytes(file, old);

    // A text that cannot be stored: refused before anything is written.
    TStatus tooLong;
    // One character over the limit of 255, so encoding fails and the old file must remain byte for
    // byte.
    tooLong.Lists = {{std::string(256, 'A'), {}}};
    try {
        WriteStatusFile(file, tooLong);
        ADD_FAILURE() << "saved";
    } catch (const EStatusFileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("longer than 255 characters"), std::string::npos);
    }
    EXPECT_EQ(FileBytes(file), old);

    // A system failure: the target is a folder, so the final rename fails.
    fs::create_directory(dir / "folder.qvs");
    // The file inside lets the test see that the failed save did not remove or empty the folder.
    PutBytes(dir / "folder.qvs" / "inside", {9});
    try {
        WriteStatusFile(dir / "folder.qvs", TStatus{});
        ADD_FAILURE() << "saved";
    } catch (const EStatusFileWriteError& e) {
        // Only the start is compared, because the reason after the colon comes from the system.
        EXPECT_EQ(std::string(e.what()).rfind(
                      "Cannot save \"" + (dir / "folder.qvs").string() + "\": ", 0),
                  0u)
            << e.what();
    }
    EXPECT_EQ(FileBytes(dir / "folder.qvs" / "inside"), std::vector<uint8_t>{9});

    // No folder to write into.
    EXPECT_THROW(WriteStatusFile(dir / "missing" / "x.qvs", TStatus{}), EStatusFileWriteError);
    EXPECT_EQ(EntryCount(dir.Path()), 2u);  // work.qvs and folder.qvs, no temporary files
}

TEST(StatusFile, OpeningReportsTheProblemWithTheFileName) {
    TTempFolder dir;
    const std::string missing = (dir / "none.qvs").string();
    try {
        ReadStatusFile(missing);
        ADD_FAILURE();
    } catch (const EStatusFileOpenError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open \"" + missing + "\": No such file or directory");
    }
    // On Linux a folder can be opened for reading and fails only at the read itself; that too must
    // be reported as a failure to open.
    EXPECT_THROW(ReadStatusFile(dir.Path()), EStatusFileOpenError);

    PutBytes(dir / "text.qvs", {'h', 'e', 'l', 'l', 'o'});
    try {
        ReadStatusFile(dir / "text.qvs");
        ADD_FAILURE();
    } catch (const ENotStatusFile& e) {
        EXPECT_EQ(std::string(e.what()),
                  "\"" + (dir / "text.qvs").string() + "\" is not a Quorvane status file");
    }

    std::vector<uint8_t> cut = EncodeStatus(SampleStatus());
    // Losing just the last byte must count as damage, not as a foreign file, because the header is
    // still complete.
    cut.resize(cut.size() - 1);
    PutBytes(dir / "cut.qvs", cut);
    try {
        ReadStatusFile(dir / "cut.qvs");
        ADD_FAILURE();
    } catch (const EKxFileReadError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(
                      "Error reading file \"" + (dir / "cut.qvs").string() + "\"", 0),
                  0u)
            << e.what();
    }
}

}  // namespace
