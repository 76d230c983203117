// The delimited-text reader: separators, closed columns, line ends, line and position counting,
// its failure messages, and the import that leaves no items behind when it fails.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data_list.h"
#include "delimited_text_import.h"
#include "full_data_list.h"

namespace {

using Values = std::vector<long double>;

class ReaderTest : public ::testing::Test {
  protected:
    void TearDown() override { DeleteAllDataLists(); }

    std::vector<IDataList*> Lists(int n) {
        std::vector<IDataList*> lists;
        for (int i = 0; i < n; ++i) {
            std::string name = "L";
            name += std::to_string(++made_);
            lists.push_back(NewDataList(name));
        }
        return lists;
    }
    static Values Items(IDataList* l) { return static_cast<TDataList*>(l)->Items(); }

    // Reads text into n new lists; returns them, failure filled when the read failed.
    std::vector<IDataList*> Read(const std::string& text, int n, TReaderFailure& failure,
                                 bool* ok = nullptr) {
        std::vector<IDataList*> lists = Lists(n);
        TDelimitedTextReader reader = TDelimitedTextReader::MultipleLists(lists);
        const bool read = ImportDelimitedText(text, "data.txt", reader, failure);
        if (ok != nullptr) *ok = read;
        return lists;
    }

    int made_ = 0;
};

TEST_F(ReaderTest, ColumnsGoToTheirLists) {
    struct Case {
        std::string text;
        int columns;
        std::vector<Values> expected;
    } cases[] = {
        {"1,2\r\n3,4\r\n5", 2, {{1, 3, 5}, {2, 4}}},
        {"1  2   3\r\n\t4\t5 \t6", 3, {{1, 4}, {2, 5}, {3, 6}}},  // runs of blanks count once
        {"1\t5 ,\t6", 3, {{1}, {5}, {}}},             // the blank before the comma closed column 3
        {"1,2,3,4\n5,6,7,8\n", 2, {{1, 5}, {2, 6}}},  // extra fields ignored
        {"1\n2\n\n3", 1, {{1, 2, 3}}},                // LF line ends
        {"1\r2\r\r3", 1, {{1, 2, 3}}},                // CR line ends
        {"1\r\n\n2\n\r3", 1, {{1, 2, 3}}},            // mixed
        {"1 ,2", 3, {{1}, {}, {2}}},                  // a blank before a comma makes an empty field
        {"1,2,\r\n3,4,", 3, {{1, 3}, {2, 4}, {}}},    // a trailing comma closes nothing
        {"-1.5e1,+.5\r\n", 2, {{-15}, {0.5}}},
    };
    for (const Case& c : cases) {
        TReaderFailure failure;
        bool ok = false;
        const std::vector<IDataList*> lists = Read(c.text, c.columns, failure, &ok);
        EXPECT_TRUE(ok) << c.text << ": " << ReaderFailureText(failure);
        for (int i = 0; i < c.columns; ++i) EXPECT_EQ(Items(lists[i]), c.expected[i]) << c.text;
    }
}

TEST_F(ReaderTest, FailuresNameLineAndPosition) {
    struct Case {
        std::string text;
        int columns;
        TReaderFailure::Kind kind;
        int64_t line, position;
    } cases[] = {
        // The empty field closes column 2; the LF after the CR is position 1 of line 2.
        {"1,,3\r\n4,5,6", 3, TReaderFailure::Kind::TerminatedList, 2, 3},
        {"1,,3\n4,5,6", 3, TReaderFailure::Kind::TerminatedList, 2, 2},
        {"1 ,2\r\n3,4", 3, TReaderFailure::Kind::TerminatedList, 2, 3},
        {",1\r\n2", 2, TReaderFailure::Kind::TerminatedList, 2, 0},  // leading comma
        {"1,2\n3,4\n5,x", 2, TReaderFailure::Kind::InvalidNumber, 3, 2},
        {"1,2\r\n3,4\r\n  7 1e", 2, TReaderFailure::Kind::InvalidNumber, 3, 5},
        {"1\r\r\n12ab", 1, TReaderFailure::Kind::InvalidNumber, 3, 0},
        {"1 2 3 4 zz", 1, TReaderFailure::Kind::InvalidNumber, 1, 8},  // even in ignored columns
    };
    for (const Case& c : cases) {
        TReaderFailure failure;
        bool ok = true;
        Read(c.text, c.columns, failure, &ok);
        EXPECT_FALSE(ok) << c.text;
        EXPECT_EQ(failure.FailureKind, c.kind) << c.text;
        EXPECT_EQ(failure.Line, c.line) << c.text;
        EXPECT_EQ(failure.Position, c.position) << c.text;
    }
}

TEST_F(ReaderTest, FailureMessages) {
    TReaderFailure f;
    f.FileName = "C:\\data\\in.txt";
    f.Line = 3;
    f.Position = 7;
    f.FailureKind = TReaderFailure::Kind::InvalidNumber;
    EXPECT_EQ(ReaderFailureText(f),
              "Invalid number in file C:\\data\\in.txt at line 3, position 7.");
    EXPECT_EQ(ReaderFailureQuestion(f),
              "Invalid number in file C:\\data\\in.txt at line 3, position 7.  Would you like to "
              "open the file in Notepad?");
    f.FailureKind = TReaderFailure::Kind::TerminatedList;
    EXPECT_EQ(ReaderFailureQuestion(f),
              "Item encountered for terminated list in file C:\\data\\in.txt at line 3, position "
              "7.  Would you like to open the file in Notepad?");
}

TEST_F(ReaderTest, OneListTakesEverything) {
    IDataList* target = Lists(1)[0];
    TDelimitedTextReader reader = TDelimitedTextReader::OneList(target);
    TReaderFailure failure;
    ASSERT_TRUE(ImportDelimitedText("1 2\r\n3,4\n,,5", "f", reader, failure));
    EXPECT_EQ(Items(target), (Values{1, 2, 3, 4, 5}));
}

TEST_F(ReaderTest, ColumnWithoutTargetIsReadButNotStored) {
    std::vector<IDataList*> lists = Lists(2);
    TDelimitedTextReader reader =
        TDelimitedTextReader::MultipleLists({lists[0], nullptr, lists[1]});
    TReaderFailure failure;
    ASSERT_TRUE(ImportDelimitedText("1,2,3\n4,5,6", "f", reader, failure));
    EXPECT_EQ(Items(lists[0]), (Values{1, 4}));
    EXPECT_EQ(Items(lists[1]), (Values{3, 6}));
}

TEST_F(ReaderTest, FailedImportRollsBackToTheLengthsBefore) {
    std::vector<IDataList*> lists = Lists(2);
    lists[0]->Add(100);
    TDelimitedTextReader reader = TDelimitedTextReader::MultipleLists(lists);
    TReaderFailure failure;
    EXPECT_FALSE(ImportDelimitedText("1,2\r\n3,4\r\n5,6q\r\n", "f", reader, failure));
    EXPECT_EQ(Items(lists[0]), (Values{100}));
    EXPECT_EQ(Items(lists[1]), (Values{}));
    EXPECT_EQ(failure.FileName, "f");
}

TEST_F(ReaderTest, BlockBoundariesDoNotMatter) {
    const std::string text = "12.5, 3e2,\t-4\r\n  77,\r\n8 9,10\n1e-3,2,,\n4\r5,6,7";
    std::vector<IDataList*> whole = Lists(3);
    TDelimitedTextReader a = TDelimitedTextReader::MultipleLists(whole);
    const bool okWhole = a.Feed(text.data(), text.size()) && a.Finish();
    for (size_t block : {1u, 2u, 3u, 7u}) {
        std::vector<IDataList*> pieces = Lists(3);
        TDelimitedTextReader b = TDelimitedTextReader::MultipleLists(pieces);
        bool ok = true;
        for (size_t at = 0; at < text.size() && ok; at += block)
            ok = b.Feed(text.data() + at, std::min(block, text.size() - at));
        ok = ok && b.Finish();
        EXPECT_EQ(ok, okWhole) << block;
        EXPECT_EQ(b.Failure().Line, a.Failure().Line) << block;
        EXPECT_EQ(b.Failure().Position, a.Failure().Position) << block;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Items(pieces[i]), Items(whole[i])) << block;
    }
    EXPECT_FALSE(okWhole);  // column 3 was closed on line 4 and gets 7 on line 6
    EXPECT_EQ(a.Failure().Line, 6);
}

// An endless field (a device, a huge file without separators) must not grow without limit: it
// fails in the block where it stops being a number, with the failure its end would give.
TEST_F(ReaderTest, FieldFailsAsSoonAsItCanNoLongerBeANumber) {
    const struct {
        std::string start;  // fed first; the field is still open at its end
        std::string more;   // the block in which the field stops being a number
        int64_t line, position;
    } cases[] = {
        {"1,2\n3,4", "5x6", 2, 2},
        {"1\n22", std::string(3, '\0'), 2, 0},
        {"7 -", "-", 1, 2},
        {"1e", "+5.", 1, 0},
    };
    for (const auto& c : cases) {
        std::vector<IDataList*> lists = Lists(2);
        TDelimitedTextReader reader = TDelimitedTextReader::MultipleLists(lists);
        ASSERT_TRUE(reader.Feed(c.start.data(), c.start.size())) << c.start;
        EXPECT_FALSE(reader.Feed(c.more.data(), c.more.size())) << c.start;
        EXPECT_EQ(reader.Failure().FailureKind, TReaderFailure::Kind::InvalidNumber) << c.start;
        EXPECT_EQ(reader.Failure().Line, c.line) << c.start;
        EXPECT_EQ(reader.Failure().Position, c.position) << c.start;
        // The whole text at once fails in the same place.
        TReaderFailure failure;
        Read(c.start + c.more, 2, failure);
        EXPECT_EQ(failure.Line, c.line) << c.start;
        EXPECT_EQ(failure.Position, c.position) << c.start;
    }
}

TEST_F(ReaderTest, LongFieldsAcrossBlocksKeepTheirValue) {
    // 1 followed by 100,000 zeros and 100,000 fractional zeros then e-100000: exactly 1.
    const std::string field =
        "1" + std::string(100000, '0') + "." + std::string(100000, '0') + "e-100000";
    IDataList* target = Lists(1)[0];
    TDelimitedTextReader reader = TDelimitedTextReader::OneList(target);
    const std::string text = "2 " + field + " 3";
    for (size_t at = 0; at < text.size(); at += 4096)
        ASSERT_TRUE(reader.Feed(text.data() + at, std::min<size_t>(4096, text.size() - at)));
    ASSERT_TRUE(reader.Finish());
    EXPECT_EQ(Items(target), (Values{2, 1, 3}));
}

TEST_F(ReaderTest, MissingFileTouchesNothing) {
    IDataList* target = Lists(1)[0];
    target->Add(1);
    TDelimitedTextReader reader = TDelimitedTextReader::OneList(target);
    TReaderFailure failure;
    EXPECT_FALSE(
        ImportDelimitedTextFile(::testing::TempDir() + "no/such/file.txt", reader, failure));
    EXPECT_EQ(failure.FailureKind, TReaderFailure::Kind::CannotRead);
    EXPECT_NE(ReaderFailureText(failure).find("no/such/file.txt"), std::string::npos);
    EXPECT_EQ(Items(target), (Values{1}));
}

// A list that cannot grow fails the import with a message of its own, from text and from a
// file alike, and no target keeps any of the file's numbers.
TEST_F(ReaderTest, ExhaustedMemoryFailsTheImportAndLeavesNoItems) {
    const std::string text = "1,2\n3,4\n5,6\n";
    const std::string path = ::testing::TempDir() + "memory.txt";
    std::ofstream(path, std::ios::binary) << text;
    for (const bool fromFile : {false, true}) {
        IDataList* first = Lists(1)[0];
        first->Add(9);
        FullList second(2);
        TDelimitedTextReader reader = TDelimitedTextReader::MultipleLists({first, &second});
        TReaderFailure failure;
        const bool read = fromFile ? ImportDelimitedTextFile(path, reader, failure)
                                   : ImportDelimitedText(text, "memory.txt", reader, failure);
        EXPECT_FALSE(read) << fromFile;
        EXPECT_EQ(failure.FailureKind, TReaderFailure::Kind::OutOfMemory) << fromFile;
        const std::string shown = fromFile ? path : "memory.txt";
        EXPECT_EQ(ReaderFailureText(failure), "Not enough memory to import \"" + shown + "\"");
        EXPECT_EQ(Items(first), (Values{9})) << fromFile;
        EXPECT_EQ(second.Count(), 0) << fromFile;
    }
}

}  // namespace
