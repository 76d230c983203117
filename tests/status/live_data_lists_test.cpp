// Taking the live data lists into a status and replacing them from one, and the all-or-nothing
// open: a file that fails to read leaves the live lists exactly as they were.
#include <gtest/gtest.h>

#include "data_list.h"
#include "live_data_lists.h"
#include "status_codec.h"
#include "status_errors.h"
#include "status_test_util.h"

namespace {

class LiveDataLists : public ::testing::Test {
  protected:
    void SetUp() override { DeleteAllDataLists(); }
    void TearDown() override { DeleteAllDataLists(); }

    static void Make(const std::string& name, std::vector<Real> items) {
        NewDataList(name)->Items() = std::move(items);
    }
};

// What a caller of the open command does: read completely, then replace.
void OpenLists(const std::vector<uint8_t>& bytes) {
    const TStatus s = DecodeStatus(bytes, "f.qvs");
    ReplaceLiveDataLists(s.Lists);
}

TEST_F(LiveDataLists, TakeAndReplaceKeepNamesItemsAndOrder) {
    Make("Beta", {3, 4});
    Make("alpha", {});
    EXPECT_EQ(TakeLiveDataLists(), (std::vector<TStatusDataList>{{"Beta", {3, 4}}, {"alpha", {}}}));

    // Names of the current lists may come back in another case: they are replaced first.
    ReplaceLiveDataLists({{"BETA", {1}}, {"L2", {2, 5}}});
    ASSERT_EQ(DataListCount(), 2);
    EXPECT_EQ(DataListAt(0)->Name(), "BETA");
    EXPECT_EQ(DataListAt(1)->Items(), (std::vector<Real>{2, 5}));
    EXPECT_EQ(FindDataList("alpha"), nullptr);
}

TEST_F(LiveDataLists, NamesAreCheckedAgainstTheSymbolTableButNotTheCurrentLists) {
    Make("L1", {});
    std::string message;
    EXPECT_TRUE(CheckListNamesReplaceable({{"l1", {}}, {"L2", {}}}, message));
    EXPECT_FALSE(CheckListNamesReplaceable({{"PI", {}}}, message));
    EXPECT_NE(message.find("\"PI\""), std::string::npos);
    EXPECT_FALSE(CheckListNamesReplaceable({{"A", {}}, {"a", {}}}, message));
}

TEST_F(LiveDataLists, AFileCutAnywhereLeavesTheLiveListsUntouched) {
    Make("Keep", {1, 2, 3});
    Make("Other", {});
    const std::vector<TStatusDataList> before = TakeLiveDataLists();

    const auto bytes = EncodeStatus(SampleStatus());
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        if (cut == 27) continue;  // the header alone is a valid, empty status
        const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        EXPECT_THROW(OpenLists(part), EKxFileReadError) << cut;
        ASSERT_EQ(TakeLiveDataLists(), before) << "cut at " << cut;
    }
    OpenLists(bytes);
    EXPECT_EQ(TakeLiveDataLists(), SampleStatus().Lists);
}

}  // namespace
