// Data lists, the collection, list names, the symbol table and the fixed-size arrays.
#include <gtest/gtest.h>

#include "data_list.h"
#include "huge_array.h"
#include "tree_printer.h"

namespace {

// Exercises the shared registry of named data lists together with the parser that looks names up
// in it. Most tests register lists, parse a text that names them, then change, rename or delete a
// list and look at the tree or the registry again. The registry outlives a single test, so the
// fixture empties it after each one. The row number and array tests register nothing and do
// without the fixture.
class DataListTest : public ::testing::Test {
  protected:
    void TearDown() override { DeleteAllDataLists(); }
};

TEST_F(DataListTest, NewListIsEmptyAndSumsToZero) {
    NewDataList("L1");
    ParseOutcome o = Parse("L1");
    ASSERT_TRUE(o.tree);
    EXPECT_EQ(o.tree->Count(), 0);
    EXPECT_EQ(ValueTextOf(*Parse("SUM L1").tree), "0");
}

// A mark records the current length. Without one the list goes back to length 0 and the call
// returns true; with a mark at 2, the third item is dropped and the call returns false.
TEST_F(DataListTest, MarkAndRevert) {
    TDataList* l = NewDataList("L1");
    l->Add(1);
    EXPECT_TRUE(l->RevertToMark());  // never marked: emptied
    EXPECT_EQ(l->Count(), 0);
    l->Add(1);
    l->Add(2);
    l->MarkLength();
    l->Add(3);
    EXPECT_FALSE(l->RevertToMark());
    EXPECT_EQ(l->Count(), 2);
}

// List indexes count from 0 without gaps, so removing B1 at index 1 moves C1 from 2 to 1. The
// lookups in lower case show that names ignore case.
TEST_F(DataListTest, DeletingRenumbersTheRest) {
    NewDataList("A1");
    TDataList* b = NewDataList("B1");
    TDataList* c = NewDataList("C1");
    DeleteDataList(b);
    EXPECT_EQ(DataListCount(), 2);
    EXPECT_EQ(c->ListIndex(), 1);
    EXPECT_FALSE(NameExists("b1"));
    EXPECT_EQ(FindDataList("c1"), c);
}

TEST_F(DataListTest, ADeletedListStaysValidForTreesThatHoldIt) {
    TDataList* l = NewDataList("L1");
    l->Add(5);
    l->Add(6);
    ParseOutcome o = Parse("SUM L1");
    std::vector<std::string> told;
    const int id = AddDataListDeletedHandler([&](const std::string& n) { told.push_back(n); });
    DeleteDataList(l);
    // The handler captures the local vector by reference, so it must be unregistered before the
    // test returns and TearDown deletes lists again.
    RemoveDataListDeletedHandler(id);
    EXPECT_EQ(told, std::vector<std::string>{"L1"});
    EXPECT_EQ(ValueTextOf(*o.tree), "11");  // detached, not freed
    EXPECT_FALSE(Parse("L1").tree);         // and no longer nameable
}

TEST_F(DataListTest, RenamingKeepsReferences) {
    TDataList* l = NewDataList("L1");
    l->Add(2);
    ParseOutcome o = Parse("L1*3");
    l->SetName("Data");
    EXPECT_EQ(ValueTextOf(*o.tree), "6");
    EXPECT_FALSE(NameExists("L1"));
    EXPECT_TRUE(NameExists("DATA"));
    EXPECT_EQ(ValueTextOf(*Parse("data").tree), "2");
}

// L1 is registered after L12, yet "L123" still reads as L12 times 3, so the order of registration
// does not decide.
TEST_F(DataListTest, LongestNameWinsAcrossKinds) {
    TDataList* sine = NewDataList("SINE");
    sine->Add(7);
    EXPECT_EQ(TreeOf(*Parse("SINE").tree), "SINE");
    NewDataList("L12")->Add(4);
    NewDataList("L1")->Add(3);
    EXPECT_EQ(TreeOf(*Parse("L12").tree), "L12");
    EXPECT_EQ(TreeOf(*Parse("L123").tree), "(L12 * 3)");
}

TEST_F(DataListTest, ValidateListName) {
    NewDataList("L1");
    const struct {
        const char* name;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {"2L", "List names must begin with a letter or underscore."},
        {"L-1", "The character \"-\" is not allowed in a list name."},
        {"x", "There is already a list, variable or function named \"x\"."},
        {"sin", "There is already a list, variable or function named \"sin\"."},
        {"Pi", "There is already a list, variable or function named \"Pi\"."},
        {"RANDOM", "There is already a list, variable or function named \"RANDOM\"."},
        {"rt", "There is already a list, variable or function named \"rt\"."},
        {"l1", "There is already a list, variable or function named \"l1\"."},
        {"_total", nullptr},
        {"L2", nullptr},
        {"Müller", "The character \"ü\" is not allowed in a list name."},
    };
    // The message starts with a marker text, which shows that an accepted name leaves the caller's
    // string unchanged.
    for (const auto& c : cases) {
        std::string message = "untouched";
        const bool ok = ValidateListName(c.name, message);
        EXPECT_EQ(ok, c.message == nullptr) << c.name;
        EXPECT_EQ(message, c.message ? c.message : "untouched") << c.name;
    }
    std::string message;
    EXPECT_FALSE(ValidateListName(std::string(1001, 'A'), message));
}

// The caller passes in the row number list, which is not in the registry; it comes ahead of the
// two registered lists, making three entries.
TEST_F(DataListTest, FillListNamesPutsRowNumbersFirst) {
    NewDataList("A");
    NewDataList("B");
    TRowNumbersDataList rows;
    std::vector<std::pair<std::string, IDataList*>> names;
    FillListNames(&rows, names);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].first, "Row Numbers");
    EXPECT_EQ(names[2].first, "B");
}

// GetItem takes an index from 0 and returns the row number from 1, so item 9 is 10. The count is
// the largest 32-bit signed integer.
TEST(RowNumbers, ItemsCountFromOne) {
    TRowNumbersDataList rows;
    EXPECT_EQ(rows.GetItem(0), 1);
    EXPECT_EQ(rows.GetItem(9), 10);
    EXPECT_EQ(rows.Count(), 2147483647);
    EXPECT_FALSE(NameExists("Row Numbers"));
}

TEST(HugeArrays, StartZeroedAndIndexFromOne) {
    THugeKxRealArray a(3);
    for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(a[i], 0);
    a[3] = 2.5L;
    EXPECT_EQ(a[3], 2.5L);
    THugeLongintArray b(2);
    EXPECT_EQ(b[2], 0);
}

}  // namespace
