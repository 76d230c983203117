// The export writer: the exact bytes of every layout, the number texts, and files that are
// replaced only when complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "atomic_file.h"
#include "data_list.h"
#include "data_list_export.h"
#include "delimited_text_import.h"
#include "number_text.h"
#include "scratch_folder.h"

namespace {

using Items = std::vector<Real>;

// kA has one item more than kB, so every case that pairs them ends in a row where one column has
// run out. That row is "3," with A first and ",3" with B first.
const Items kA = {1, 2, 3};
const Items kB = {10, 20};

// The second braces fill the export options in order: the delimiter, then whether a row of names
// comes first.
std::string Text(const std::vector<TExportColumn>& columns, const char* delimiter, bool names) {
    return DataListsText(columns, {delimiter, names});
}

// The longest column sets the number of rows. A column that has run out still gets its delimiter,
// and every row, the last one too, ends in CR LF. Columns without items give no rows at all, so
// the only possible output is the names row.
TEST(DataListExport, LayoutsByteForByte) {
    const TExportColumn a{"A", kA}, b{"B", kB}, none{"E", {}};
    // The delimiter is a string, not one char: the last case uses a two-byte UTF-8 sign. Its
    // expected text is split into several literals because a \x escape takes every hex digit that
    // follows, so "\xA7B" would be read as one escape.
    struct Case {
        std::vector<TExportColumn> columns;
        const char* delimiter;
        bool names;
        std::string bytes;
    } cases[] = {
        {{a, b}, ",", true, "A,B\r\n1,10\r\n2,20\r\n3,\r\n"},
        {{b, a}, ",", true, "B,A\r\n10,1\r\n20,2\r\n,3\r\n"},
        {{a, b}, ",", false, "1,10\r\n2,20\r\n3,\r\n"},
        {{b, a}, "\t", false, "10\t1\r\n20\t2\r\n\t3\r\n"},
        {{a, b}, "\t", false, "1\t10\r\n2\t20\r\n3\t\r\n"},
        {{b, a}, " ", false, "10 1\r\n20 2\r\n 3\r\n"},
        {{a}, ";", true, "A\r\n1\r\n2\r\n3\r\n"},
        {{none, none}, ",", false, ""},  // an empty file
        {{none, none}, ",", true, "E,E\r\n"},
        {{none, b, none}, ",", false, ",10,\r\n,20,\r\n"},
        {{a, b},
         "\xC2\xA7",
         true,
         "A\xC2\xA7"
         "B\r\n1\xC2\xA7"
         "10\r\n2\xC2\xA7"
         "20\r\n3\xC2\xA7\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.columns, c.delimiter, c.names), c.bytes);
}

// The values sit on both sides of each switch in notation. 0.0001 stays plain and 0.00001 becomes
// 1E-5; 123456789012345 has 15 digits and stays plain, while 1e15 needs 16 and becomes 1E15.
// Exponents carry no plus sign or padding, and negative zero loses its sign.
TEST(DataListExport, NumbersInTheGeneralFormatWithFifteenDigits) {
    const Items values = {0.0001L, 0.00001L, 1e15L,  123456789012345.0L, 1.0L / 3, -2.5L,
                          -0.0L,   1.5e20L,  1e-300L};
    EXPECT_EQ(Text({{"X", values}}, ",", false),
              "0.0001\r\n1E-5\r\n1E15\r\n123456789012345\r\n0.333333333333333\r\n-2.5\r\n0\r\n"
              "1.5E20\r\n1E-300\r\n");
}

// The text is "10 1", "20 2", " 3". The reader makes no empty field from a blank at the start of a
// line, so the 3 that was written for A lands in B.
TEST(DataListExport, SpaceDelimiterLosesTheEmptyFieldOnReading) {
    // A shorter list before a longer one: " 3" reads as one field of the first column.
    const std::string text = Text({{"B", kB}, {"A", kA}}, " ", false);
    TDataList* b = NewDataList("RB");
    TDataList* a = NewDataList("RA");
    TDelimitedTextReader reader = TDelimitedTextReader::MultipleLists({b, a});
    TReaderFailure failure;
    ASSERT_TRUE(ImportDelimitedText(text, "t.txt", reader, failure));
    EXPECT_EQ(b->Items(), (Items{10, 20, 3}));
    EXPECT_EQ(a->Items(), (Items{1, 2}));
    DeleteAllDataLists();
}

TEST(DataListExport, StopsWhenTheSinkRefuses) {
    struct Refusing final : TTextSink {
        int calls = 0;
        // Accepts the first piece and refuses from the second on. The count of 2 below therefore
        // shows that the writer stops at the first refusal.
        bool Write(const char*, size_t) override { return ++calls > 1 ? false : true; }
    } sink;
    // Each row is 0.142857142857143 plus CR LF, 19 bytes, so the whole text is about 1.9 million
    // bytes.
    Items many(100000, 1.0L / 7);  // well over one 64 KiB piece
    EXPECT_FALSE(WriteDataListsText({{"M", many}}, {}, sink));
    EXPECT_EQ(sink.calls, 2);
}

TEST(DataListExport, RoundTripIsExactWhereTheTextIsExact) {
    // Numbers of at most 15 significant digits read to the nearest Real and come back equal in
    // all 80 bits.
    Items x, y;
    // A fixed seed and wrapping unsigned arithmetic give the same numbers on each run.
    unsigned seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The cast comes before the multiplication, which would overflow 32 bits. The largest
        // mantissa is about 97,000,002,600, 11 digits, well inside the 15 the writer keeps.
        const long long mantissa = static_cast<long long>(seed % 1000000007u) * 97 + i;
        // seed >> 24 is 0 to 255, so the exponent runs from -30 to 29. The cast to int keeps the
        // subtraction signed.
        const int exponent = static_cast<int>(seed >> 24) % 60 - 30;
        const std::string text =
            std::to_string(i % 3 ? mantissa : -mantissa) + "E" + std::to_string(exponent);
        Real v = 0;
        ASSERT_TRUE(ParseNumberText(text, v)) << text;
        (i % 2 ? y : x).push_back(v);
    }
    // Even i went to x and odd i to y, 1000 each, so no row has an empty field.
    const std::string text = Text({{"X", x}, {"Y", y}}, ",", false);
    TDataList* rx = NewDataList("RX");
    TDataList* ry = NewDataList("RY");
    TDelimitedTextReader reader = TDelimitedTextReader::MultipleLists({rx, ry});
    TReaderFailure failure;
    ASSERT_TRUE(ImportDelimitedText(text, "t.txt", reader, failure));
    EXPECT_EQ(rx->Items(), x);
    EXPECT_EQ(ry->Items(), y);
    DeleteAllDataLists();
}

TEST(DataListExportFile, ReplacesTheFileOnlyWhenComplete) {
    TScratchFolder dir;
    const auto path = dir / "out.txt";
    WriteBytes(path, "old");
    std::string error;
    ASSERT_TRUE(WriteDataListsFile(path, {{"A", kA}}, {",", true}, error)) << error;
    EXPECT_EQ(ReadBytes(path), "A\r\n1\r\n2\r\n3\r\n");

    // A folder in the way of the rename: the error is the system's, nothing is left behind.
    const auto blocked = dir / "blocked";
    std::filesystem::create_directory(blocked);
    // The content lets the test see that the failed write left the folder as it was.
    WriteBytes(blocked / "inside", "x");
    EXPECT_FALSE(WriteDataListsFile(blocked, {{"A", kA}}, {}, error));
    EXPECT_NE(error.find("Cannot write \"" + blocked.string() + "\": "), std::string::npos)
        << error;
    EXPECT_EQ(ReadBytes(blocked / "inside"), "x");

    // Missing parent folders are an error; the writer does not create them.
    EXPECT_FALSE(WriteDataListsFile(dir / "no" / "such" / "f.txt", {{"A", kA}}, {}, error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;

    // The iterator does not descend, so "inside" is not counted. A leftover temporary file, or a
    // folder "no", would make it three.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 2) << "out.txt and blocked only";
}

TEST(DataListExportFile, AnAbandonedFileLeavesTheOldOne) {
    TScratchFolder dir;
    const auto path = dir / "keep.txt";
    WriteBytes(path, "old");
    {
        // The inner block ends the file's life before the checks. Write has accepted the bytes by
        // then, yet without a commit they must not reach keep.txt.
        TAtomicFile file(path);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("new", 3));
    }  // never committed, as when the writer fails part-way
    EXPECT_EQ(ReadBytes(path), "old");
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1);
}

// A plain rename onto link.txt would replace the link itself, and a newly created file would not
// take over the mode 0640 by itself. The test checks both, and that the bytes arrive in the file
// behind the link.
TEST(DataListExportFile, WritesThroughASymbolicLinkAndKeepsPermissions) {
    TScratchFolder dir;
    const auto real = dir / "real.txt";
    WriteBytes(real, "old");
    std::filesystem::permissions(real, std::filesystem::perms(0640));
    std::filesystem::create_symlink(real, dir / "link.txt");
    std::string error;
    ASSERT_TRUE(WriteDataListsFile(dir / "link.txt", {{"B", kB}}, {}, error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
    EXPECT_EQ(ReadBytes(real), "10\r\n20\r\n");
    EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
}

}  // namespace
