// One import as the dialog and the command line run it: choosing targets from typed names,
// both delimited-text modes, status files as the source, and the roll-back of a failed read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_list.h"
#include "data_list_import.h"
#include "scratch_folder.h"
#include "status_file.h"
#include "status_format.h"
#include "status_list_source.h"

namespace {

using Items = std::vector<Real>;
using Kind = TImportTarget::Kind;

// The lists live in one collection shared by the whole program. Emptying it after each test lets
// the next one use the same names and count from zero.
class ImportTest : public ::testing::Test {
  protected:
    void TearDown() override { DeleteAllDataLists(); }

    // The bytes are written as given, so a test can place NULs and choose its own line ends.
    std::string File(const std::string& name, const std::string& bytes) {
        const auto path = dir / name;
        WriteBytes(path, bytes);
        return path.string();
    }
    // Goes through the real status writer, so the import is tested against the layout the program
    // itself produces.
    std::string StatusFile(const std::string& name, const std::vector<TStatusDataList>& lists) {
        TStatus s = NewStatus();
        s.Lists = lists;
        const auto path = dir / name;
        WriteStatusFile(path, s);
        return path.string();
    }
    // Targets are matched by position: the first belongs to column 1 of a text, or to the first
    // entry of statusNames for a status file. A null target means that column or list is not
    // wanted. FileName is always "f", which is why the expected messages name f and not the path.
    static TImportResult Run(TImportRequest::Source from, const std::string& path,
                             std::vector<TDataList*> targets,
                             std::vector<std::string> statusNames = {}) {
        TImportRequest r;
        r.From = from;
        r.Path = path;
        r.FileName = "f";
        r.Targets = std::move(targets);
        r.StatusNames = std::move(statusNames);
        return RunImport(r);
    }

    TScratchFolder dir;
};

// The cases share one collection and must run in this order: "Heights" makes the list that
// "heights" then finds.
TEST_F(ImportTest, TargetsFromTypedNames) {
    TDataList* scores = NewDataList("Scores");
    struct Case {
        std::string text;
        Kind kind;
        std::string name;  // of the target
        bool created;
    } cases[] = {
        {"Scores", Kind::List, "Scores", false},
        {"sCORES", Kind::List, "Scores", false},  // any letter case
        {"  scores ", Kind::List, "Scores", false},
        {"Heights", Kind::List, "Heights", true},
        {"heights", Kind::List, "Heights", false},  // the list made just before
        {"", Kind::None, "", false},
        {"   ", Kind::None, "", false},
        {"2x", Kind::Refused, "", false},
        {"a-b", Kind::Refused, "", false},
        {"sin", Kind::Refused, "", false},
    };
    for (const Case& c : cases) {
        const TImportTarget t = ResolveImportTarget(c.text);
        EXPECT_EQ(t.TargetKind, c.kind) << c.text;
        // A null List compares as "", so the None and Refused rows also check that no target came
        // back. For a found list it is the stored spelling that counts: "sCORES" gives "Scores".
        EXPECT_EQ(t.List ? t.List->Name() : "", c.name) << c.text;
        EXPECT_EQ(t.Created, c.created) << c.text;
    }
    EXPECT_EQ(ResolveImportTarget("2x").Message,
              "List names must begin with a letter or underscore.");
    EXPECT_EQ(ResolveImportTarget("a-b").Message,
              "The character \"-\" is not allowed in a list name.");
    EXPECT_EQ(ResolveImportTarget("sin").Message,
              "There is already a list, variable or function named \"sin\".");
    // A selected item counts while the text is its name exactly; then the text decides.
    TDataList* other = NewDataList("Other");
    EXPECT_EQ(ResolveImportTarget("Other", other).List, other);
    EXPECT_EQ(ResolveImportTarget("scores", other).List, scores);
    // Scores, Heights and Other: the refused and blank texts added nothing to the collection.
    EXPECT_EQ(DataListCount(), 3);
}

TEST_F(ImportTest, DelimitedTextInBothModes) {
    // The last row has neither a second field nor a line end. The 5 must still be stored, and B
    // simply stays one item shorter.
    const std::string text = File("t.txt", "1,2\r\n3,4\r\n5");
    TDataList* a = NewDataList("A");
    TDataList* b = NewDataList("B");
    EXPECT_TRUE(Run(TImportRequest::Source::MultipleLists, text, {a, b}).Ok);
    EXPECT_EQ(a->Items(), (Items{1, 3, 5}));
    EXPECT_EQ(b->Items(), (Items{2, 4}));

    // A column without a target is read but kept nowhere.
    EXPECT_TRUE(Run(TImportRequest::Source::MultipleLists, text, {nullptr, b}).Ok);
    // An import appends, so the second run puts 2, 4 after the 2, 4 already there.
    EXPECT_EQ(b->Items(), (Items{2, 4, 2, 4}));

    TDataList* one = NewDataList("One");
    // With one list, blanks, commas and line ends all just separate items, which arrive in reading
    // order.
    EXPECT_TRUE(Run(TImportRequest::Source::OneList, File("u.txt", "1 2\r\n3,4"), {one}).Ok);
    EXPECT_EQ(one->Items(), (Items{1, 2, 3, 4}));
}

TEST_F(ImportTest, AFailedReadLeavesNoItemBehind) {
    TDataList* a = NewDataList("A");
    // The 7 was there before the import, so a roll-back that simply emptied the list would be
    // noticed.
    a->Add(7);
    const TImportTarget created = ResolveImportTarget("Fresh");
    const TImportResult r = Run(TImportRequest::Source::MultipleLists,
                                File("bad.txt", "1,2\r\n3,4\r\n5,x6\r\n"), {a, created.List});
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.ReaderFault);
    // Two good rows are read before the fault. Lines count from 1 and positions from 0, and the LF
    // of the CR LF before it takes position 0 of the new line: 5 is at 1, the comma at 2 and x6 at
    // 3.
    EXPECT_EQ(r.Message, "Invalid number in file f at line 3, position 3.");
    EXPECT_EQ(a->Items(), (Items{7}));
    EXPECT_EQ(created.List->Count(), 0) << "a list made for the import stays, empty";

    const TImportResult closed = Run(TImportRequest::Source::MultipleLists,
                                     File("c.txt", "1,,3\r\n4,5,6"), {a, nullptr, nullptr});
    EXPECT_EQ(closed.Message,
              "Item encountered for terminated list in file f at line 2, "
              "position 3.");
    EXPECT_EQ(a->Items(), (Items{7}));

    const TImportResult missing =
        Run(TImportRequest::Source::OneList, (dir / "none.txt").string(), {a});
    EXPECT_FALSE(missing.Ok);
    EXPECT_FALSE(missing.ReaderFault) << "no offer to open a file that is not there";
}

TEST_F(ImportTest, StatusFileOnlyTheListsWithATarget) {
    // B is longer than one data-list record holds, so the rest of it sits in continuations.
    Items longB(status_format::DataListRecordCapacity(1) + 500);
    // Each value differs from its neighbours and most thirds have no exact binary form, so a lost,
    // repeated or rounded item shows up in the comparison.
    for (size_t i = 0; i < longB.size(); ++i) longB[i] = static_cast<Real>(i) / 3;
    const std::string path = StatusFile("s.qvs", {{"A", {1, 2}}, {"B", longB}, {"C", {9}}});

    std::vector<std::string> names;
    std::string message;
    ASSERT_TRUE(ReadStatusListNames(path, "s.qvs", names, message)) << message;
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));

    TDataList* target = NewDataList("Target");
    target->Add(-1);
    target->MarkLength();
    // Only B has a target, so A before it and C after it must be skipped. The new items follow the
    // -1 already in the list.
    EXPECT_TRUE(
        Run(TImportRequest::Source::StatusFile, path, {nullptr, target, nullptr}, names).Ok);
    Items expected{-1};
    expected.insert(expected.end(), longB.begin(), longB.end());
    EXPECT_EQ(target->Items(), expected);

    // Rows match the file's names exactly; the first row with a target wins.
    TDataList* first = NewDataList("First");
    TDataList* second = NewDataList("Second");
    EXPECT_TRUE(
        Run(TImportRequest::Source::StatusFile, path, {first, second, nullptr}, {"C", "C", "a"})
            .Ok);
    EXPECT_EQ(first->Items(), (Items{9}));
    EXPECT_EQ(second->Count(), 0);
}

TEST_F(ImportTest, StatusFileMessages) {
    // The literals hold NUL characters, so their lengths are passed explicitly; without them each
    // string would end at its first NUL.
    const std::string later =
        File("later.qvs", std::string("\x14\x00", 2) + status_format::kHeader +
                              std::string(1, '\0') + std::string("\x02\x00\x00\x00", 4));
    const std::string none = StatusFile("empty.qvs", {});
    // The name ends in .qvs but the content is plain text: the content decides.
    const std::string text = File("plain.qvs", "1,2,3");
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {(dir / "gone.qvs").string(), "File \"N\" does not exist"},
        {text, "\"N\" is not a Quorvane status file"},
        {later, "The status file \"N\" is from a later version"},
        {none, "The status file\" N\" has no data lists in it."},
    };
    for (const Case& c : cases) {
        // The vector starts with an old entry to show that a failed read clears it. The messages
        // use the name passed in, "N", and not the path.
        std::vector<std::string> names{"stale"};
        std::string message;
        EXPECT_FALSE(ReadStatusListNames(c.path, "N", names, message)) << c.path;
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(names.empty());
    }
}

// A is read in full before the damage in B is met. Both must end empty, so the roll-back covers
// every target and not just the list that failed.
TEST_F(ImportTest, DamagedStatusFileRollsBack) {
    const std::string path = StatusFile("d.qvs", {{"A", {1, 2, 3}}, {"B", {4, 5}}});
    std::string bytes = ReadBytes(path);
    // B is the last list written, so cutting the end of the file damages B and leaves A whole.
    bytes.resize(bytes.size() - 4);  // B's last item is cut
    WriteBytes(path, bytes);
    TDataList* a = NewDataList("A");
    TDataList* b = NewDataList("B");
    a->MarkLength();
    b->MarkLength();
    const TImportResult r = Run(TImportRequest::Source::StatusFile, path, {a, b}, {"A", "B"});
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, "Error reading file \"f\"");
    EXPECT_EQ(a->Count() + b->Count(), 0);
}

// The check looks at content, not at the extension: h.txt passes on its header. An empty or
// missing file is just a "no", not an error.
TEST_F(ImportTest, FormatSniffing) {
    EXPECT_TRUE(StartsWithStatusHeader(StatusFile("s.qvs", {{"A", {1}}})));
    // Only the first string counts: a header alone is enough.
    EXPECT_TRUE(StartsWithStatusHeader(
        File("h.txt", std::string("\x14\x00", 2) + status_format::kHeader + std::string(1, '\0'))));
    EXPECT_FALSE(StartsWithStatusHeader(File("t.txt", "1,2\r\n")));
    EXPECT_FALSE(StartsWithStatusHeader(File("e.txt", "")));
    EXPECT_FALSE(StartsWithStatusHeader((dir / "missing").string()));
}

}  // namespace
