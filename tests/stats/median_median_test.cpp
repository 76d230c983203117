// The median-median path: its shell sort, the group sizes and tie rules, the summary points,
// the refusals, and the predicted values with a record that cannot be computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "errors.h"
#include "index_shell_sort.h"
#include "list_fixture.h"
#include "median_median.h"
#include "regress.h"

namespace {

THugeKxRealArray Array(const std::vector<long double>& values) {
    THugeKxRealArray a(values.size());
    for (size_t i = 0; i < values.size(); ++i) a[i + 1] = values[i];
    return a;
}

TEST(IndexShellSortTest, EqualValuesEndUpWhereItsStepsPutThem) {
    THugeKxRealArray x = Array({2, 1, 2, 1});
    THugeLongintArray index(4);
    for (int i = 1; i <= 4; ++i) index[i] = i;
    IndexShellSort(x, index, 4);
    // Gap 3 swaps the outer pair first, so the last 1 comes before the second (not stable).
    const int32_t expected[] = {4, 2, 3, 1};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(x[i], i <= 2 ? 1 : 2);
        EXPECT_EQ(index[i], expected[i - 1]) << i;
    }
}

TEST(IndexShellSortTest, SortsAndCarriesTheIndex) {
    std::mt19937 gen(7);
    for (int n = 1; n <= 70; ++n) {
        std::vector<long double> v(static_cast<size_t>(n));
        for (auto& e : v) e = static_cast<long double>(gen() % 20);
        THugeKxRealArray x = Array(v);
        THugeLongintArray index(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i) index[i] = i;
        IndexShellSort(x, index, n);
        std::vector<int> seen(static_cast<size_t>(n) + 1, 0);
        for (int i = 1; i <= n; ++i) {
            if (i > 1) {
                EXPECT_LE(x[i - 1], x[i]) << n;
            }
            EXPECT_EQ(x[i], v[static_cast<size_t>(index[i] - 1)]) << n;
            ++seen[static_cast<size_t>(index[i])];
        }
        EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 1), n);
    }
}

TEST(MedianMedianGroupsTest, SizesAndTies) {
    struct Case {
        std::vector<long double> x;
        int32_t first, middle, last;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7}, 2, 3, 2},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 3, 2, 3},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, 3, 3},
        {{1, 2, 2, 2, 3, 4, 5, 6, 7}, 1, 5, 3},  // the 2s all join the middle group
        {{1, 2, 3, 4, 5, 6, 6, 6, 9}, 3, 5, 1},  // ties across the second boundary
        {{1, 2, 2, 2}, 1, 3, 0},                 // the last group is swallowed
        {{5, 5, 5, 5, 5, 5}, 1, 5, 0},
    };
    for (const Case& c : cases) {
        const auto n = static_cast<int32_t>(c.x.size());
        const TMedianMedianGroups g = MedianMedianGroups(Array(c.x), n);
        EXPECT_EQ(g.First, c.first) << n;
        EXPECT_EQ(g.Middle, c.middle) << n;
        EXPECT_EQ(g.Last, c.last) << n;
    }
}

class MedianMedianTest : public ListTest {
  protected:
    static TRegress Make(std::initializer_list<long double> x,
                         std::initializer_list<long double> y) {
        TRegress r(-1, TRegressionType::MedianMedian, -1);
        r.XList = List("X", x);
        r.YList = List("Y", y);
        return r;
    }
};

TEST_F(MedianMedianTest, SummaryPointsAndLine) {
    // Given out of order: the y values travel with their x values through the sort.
    TRegress r = Make({9, 1, 5, 2, 8, 3, 4, 7, 6}, {8, 2, 8, 1, 7, 3, 6, 9, 7});
    r.Calculate();
    const TSummaryPoint expected[3] = {{2, 2}, {5, 7}, {8, 8}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.SummaryPoints[i].X, expected[i].X) << i;
        EXPECT_EQ(r.SummaryPoints[i].Y, expected[i].Y) << i;
    }
    EXPECT_EQ(r.Coefficient(1), 1);
    // Line through (2,2) and (8,8), a third of the way towards (5,7).
    EXPECT_NEAR(r.Coefficient(0), 2.0L / 3, 1e-18);
    EXPECT_EQ(r.RSquared, 0);
    EXPECT_EQ(r.SumXY, 0);
}

TEST_F(MedianMedianTest, TheSortDecidesWhichTiedRecordStaysInTheFirstGroup) {
    // Sorted by the shell sort's steps the records come as 4, 2, 3, 1, 5, 6 (gap 3 swaps records
    // 1 and 4 first). The three 1s cannot all leave group 1, so record 4 stays in it alone.
    TRegress r = Make({2, 1, 1, 1, 3, 4}, {10, 20, 30, 40, 50, 60});
    r.Calculate();
    const TSummaryPoint expected[3] = {{1, 40}, {1, 20}, {3.5L, 55}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.SummaryPoints[i].X, expected[i].X) << i;
        EXPECT_EQ(r.SummaryPoints[i].Y, expected[i].Y) << i;
    }
}

TEST_F(MedianMedianTest, PredictionsFollowTheListOrder) {
    // The same fit as above: y = x + 2/3, predicted for the records as they stand in the lists.
    TRegress r = Make({9, 1, 5, 2, 8, 3, 4, 7, 6}, {8, 2, 8, 1, 7, 3, 6, 9, 7});
    r.StorePredicted = r.StoreResiduals = true;
    r.PredictedList = List("P", {});
    r.ResidualList = List("R", {});
    r.Calculate();
    ASSERT_EQ(r.PredictedList->Count(), 9);
    ASSERT_EQ(r.ResidualList->Count(), 9);
    for (int i = 0; i < 9; ++i) {
        const long double x = r.XList->GetItem(i);
        EXPECT_NEAR(r.PredictedList->GetItem(i), x + 2.0L / 3, 1e-17) << i;
        EXPECT_NEAR(r.ResidualList->GetItem(i), r.YList->GetItem(i) - x - 2.0L / 3, 1e-17) << i;
    }
}

TEST_F(MedianMedianTest, EvenGroupsUseTheMeanOfTheMiddleValues) {
    // n = 8: groups 3, 2, 3; the middle median is the mean of 4 and 10.
    TRegress r = Make({1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 10, 6, 7, 8});
    r.Calculate();
    EXPECT_EQ(r.SummaryPoints[1].X, 4.5);
    EXPECT_EQ(r.SummaryPoints[1].Y, 7);
}

TEST_F(MedianMedianTest, Refusals) {
    const std::vector<std::vector<long double>> xs = {
        {1, 2}, {1, 2, 2, 2}, {3, 3, 3, 3, 3, 3, 3, 3, 3}};
    for (const auto& x : xs) {
        DeleteAllDataLists();
        TRegress r(-1, TRegressionType::MedianMedian, -1);
        r.XList = List("X", {});
        r.YList = List("Y", {});
        for (long double v : x) {
            r.XList->Add(v);
            r.YList->Add(v);
        }
        try {
            r.Calculate();
            ADD_FAILURE() << x.size();
        } catch (const ECantRegress& e) {
            EXPECT_STREQ(e.what(),
                         "The data must have at least three data points to calculate a "
                         "median-median line");
            EXPECT_EQ(e.HelpContext(), 14);
        }
    }
}

TEST_F(MedianMedianTest, APredictionThatOverflowsIsSkipped) {
    TRegress r = Make({1, 2, 3, 4, 5, 6, 7, 8, 1e4930L},
                      {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 0});
    r.StorePredicted = r.StoreResiduals = true;
    r.PredictedList = List("P", {});
    r.ResidualList = List("R", {});
    r.Calculate();
    // Slope 5000/6 times 1e4930 is beyond Real: the ninth record gives no value.
    EXPECT_EQ(r.PredictedList->Count(), 8);
    EXPECT_EQ(r.ResidualList->Count(), 8);
    r.CurrentRecord = 0;
    EXPECT_EQ(r.PredictedList->GetItem(0), r.Predict());
}

}  // namespace
