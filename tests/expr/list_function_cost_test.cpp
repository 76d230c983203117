// Nested list functions: a SUM or AVG without RANDOM goes through its argument once per
// evaluation run, however deep the nesting, with the values, codes and positions that evaluating
// item by item gives; with RANDOM every use draws afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_list.h"
#include "tree_printer.h"
#include "variables.h"

namespace {

class ListFunctionCostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        list_ = NewDataList("L1");
        for (int k = 1; k <= 100; ++k) list_->Add(k);
        NewDataList("EMPTY");
        ApplyExprSettings({});
    }
    void TearDown() override {
        DeleteAllDataLists();
        EXPECT_EQ(RegisteredRootCount(), 0);
    }
    static ExprPtr Tree(const std::string& text) {
        ParseOutcome o = Parse(text);
        EXPECT_TRUE(o.tree) << text << ": " << o.error;
        return std::move(o.tree);
    }
    TDataList* list_ = nullptr;
};

// SUM(L1-SUM(L1-...SUM L1)) with depth SUMs.
std::string Nested(int depth) {
    std::string text = "SUM L1";
    for (int d = 1; d < depth; ++d) text = "SUM(L1-" + text + ")";
    return text;
}

// The same sums in the same order, so that the rounding of the large ones agrees too.
Real NestedValue(int depth) {
    Real inner = 0;
    for (int d = 1; d <= depth; ++d) {
        Real sum = 0;
        for (int k = 1; k <= 100; ++k) sum += d == 1 ? k : k - inner;
        inner = sum;
    }
    return inner;
}

TEST_F(ListFunctionCostTest, NestedSumsGoThroughTheirArgumentsOncePerRun) {
    for (int depth : {1, 2, 5, 10}) {
        SCOPED_TRACE(depth);
        ExprPtr e = Tree(Nested(depth));
        const uint64_t before = ListFunctionPasses();
        EvalResult r;
        e->Evaluate(1, r);
        EXPECT_EQ(ListFunctionPasses() - before, static_cast<uint64_t>(depth));
        EXPECT_EQ(r.Code, 0);
        EXPECT_EQ(r.Value, NestedValue(depth));
    }
}

TEST_F(ListFunctionCostTest, EveryRunSeesTheCurrentXAndLists) {
    ExprPtr e = Tree("X+AVG(L1-SUM(L1-SUM(L1-SUM L1)))");
    const Real value = NestedValue(4) / 100;
    EvalResult r;
    const uint64_t before = ListFunctionPasses();
    SetXValue(1);
    e->EvaluateAll(&r);
    EXPECT_EQ(r.Value, 1 + value);
    SetXValue(2);
    e->EvaluateAll(&r);
    EXPECT_EQ(r.Value, 2 + value);
    EXPECT_EQ(ListFunctionPasses() - before, 8u);
    list_->SetItem(0, 1001);  // L1 = 1001, 2, ..., 100: the sums change
    e->Evaluate(1, r);
    EXPECT_NE(r.Value, 2 + value);
    EXPECT_EQ(ValueTextOf(*Tree("SUM L1")), "6050");
}

TEST_F(ListFunctionCostTest, AValueTextIsOneRun) {
    ExprPtr e = Tree("L1-SUM(L1-SUM L1)");
    const uint64_t before = ListFunctionPasses();
    const std::string text = ValueTextOf(*e);
    EXPECT_EQ(ListFunctionPasses() - before, 2u);
    EXPECT_EQ(text.substr(0, 15), "(499951,499952,");
}

TEST_F(ListFunctionCostTest, RandomIsDrawnAfreshAtEveryUse) {
    struct Case {
        const char* text;
        uint64_t passes;
    };
    // The inner SUM RANDOM is asked once per item of L1 and goes through RANDOM each time.
    for (const Case& c : {Case{"SUM(L1*0+SUM RANDOM)", 101}, Case{"SUM(L1-SUM L1)+RANDOM", 2}}) {
        ExprPtr e = Tree(c.text);
        const uint64_t before = ListFunctionPasses();
        EvalResult r;
        e->Evaluate(1, r);
        EXPECT_EQ(ListFunctionPasses() - before, c.passes) << c.text;
    }
}

// Kept values, and kept failures, give what evaluating each item in a run of its own gives.
TEST_F(ListFunctionCostTest, KeptOutcomesMatchItemByItem) {
    for (const char* text :
         {"(L1-SUM(1,1/0))*2", "(L1-AVG(L1-SUM L1))*2", "(L1-SUM(L1[0]))*2", "(L1[3]-SUM L1)^L1",
          "(L1-SUM(L1-SUM(L1*2)))/L1", "(SQRT(L1-SUM(1,2))-AVG L1)+0*L1"}) {
        SCOPED_TRACE(text);
        ExprPtr e = Tree(text);
        const int32_t n = e->Count();
        std::vector<EvalResult> all(static_cast<size_t>(n));
        try {
            e->EvaluateAll(all.data());
        } catch (const EArithmeticFault&) {
            ADD_FAILURE() << "no fault expected";
            continue;
        }
        for (int32_t i = 1; i <= n; ++i) {
            EvalResult one;
            e->Evaluate(i, one);
            const EvalResult& kept = all[static_cast<size_t>(i - 1)];
            EXPECT_EQ(kept.Code, one.Code) << i;
            EXPECT_EQ(kept.Position, one.Position) << i;
            EXPECT_EQ(kept.Value, one.Value) << i;
        }
    }
}

}  // namespace
