// The lucky wheel's weighted draw on tables written here, and the content rules of the spin and
// shop tables: rows against segments, weights, prices and durations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "data/FeatureContentCheck.h"
#include "data/refs/RefShop.h"
#include "data/refs/RefSpin.h"
#include "meta/SpinMgr.h"
#include "ui/CoinFeedback.h"

namespace Kiln::test {
namespace {

// Small tables are written straight into the static caches of RefSpin and RefShop, and then the
// wheel or a content check reads them. Rows are numbered from 1 in the order given, which leaves
// index 0 free to mean no prize. For a draw the table has to be in place before SpinMgr is
// created. Since the caches outlive a test, the fixture destroys the manager and clears both
// tables afterwards.
void SetWheel(const std::vector<int>& weights) {
    RefSpin::ClearCache();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        auto row = std::make_shared<RefSpin>();
        row->Index = static_cast<int>(i) + 1;
        row->RewardType = RewardType::Diamond;
        row->Value = 5;
        row->Probability = weights[i];
        RefSpin::cacheMap[row->Index] = row;
    }
}

class SpinDrawTest : public ::testing::Test {
protected:
    void TearDown() override {
        SpinMgr::DestroyInstance();
        RefSpin::ClearCache();
        RefShop::ClearCache();
    }
    SpinMgr& Wheel(const std::vector<int>& weights) {
        SetWheel(weights);
        return *SpinMgr::Create();
    }
};

TEST_F(SpinDrawTest, TheFirstRowWhoseRunningWeightReachesTheDrawWins) {
    struct Case {
        std::vector<int> weights;
        int r;
        int index;
    };
    // Weights 50, 30, 20 give running sums 50, 80, 100. A draw of 51 passes 50 and stops at 80, so
    // row 2 wins. Draws start at 1, so a leading sum of 0 is never reached, and a later weight of
    // 0 repeats a sum that an earlier row has already met.
    const Case cases[] = {
        {{50, 30, 20}, 1, 1},
        {{50, 30, 20}, 50, 1},
        {{50, 30, 20}, 51, 2},
        {{50, 30, 20}, 80, 2},
        {{50, 30, 20}, 81, 3},
        {{50, 30, 20}, 100, 3},
        // A weight of 0 is never drawn, wherever it stands.
        {{0, 50, 50}, 1, 2},
        {{50, 0, 50}, 51, 3},
        {{50, 50, 0}, 100, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " of " << c.weights.size() << " rows");
        SpinMgr& wheel = Wheel(c.weights);
        EXPECT_EQ(wheel.totalProbability, 100);
        EXPECT_EQ(wheel.IndexForDraw(c.r), c.index);
    }
}

TEST_F(SpinDrawTest, AWheelWithNothingToDrawGivesNoPrize) {
    // No rows at all and rows without weight must behave alike.
    for (const std::vector<int>& weights : {std::vector<int>{}, std::vector<int>{0, 0, 0}}) {
        SpinMgr& wheel = Wheel(weights);
        EXPECT_EQ(wheel.totalProbability, 0);
        EXPECT_EQ(wheel.GetSpinIndex(), 0);
        // Index 0 belongs to no row, so a caller gets null here and has to check for it.
        EXPECT_EQ(wheel.GetSpinInfo(0), nullptr);
    }
}

TEST_F(SpinDrawTest, DrawsFollowTheWeights) {
    SpinMgr& wheel = Wheel({50, 30, 20});
    // Places 1 to 3 match the row indexes; place 0 would count draws without a prize.
    int counts[4] = {};
    for (int i = 0; i < 10000; ++i)
        ++counts[wheel.GetSpinIndex()];
    EXPECT_EQ(counts[0], 0);
    // The spread of 10000 draws is about 50 at a weight of 50 and less for the others, so 300
    // leaves wide room for chance.
    EXPECT_NEAR(counts[1], 5000, 300);
    EXPECT_NEAR(counts[2], 3000, 300);
    EXPECT_NEAR(counts[3], 2000, 300);
}

TEST_F(SpinDrawTest, TheSpinTableMustFitTheWheel) {
    struct Case {
        std::vector<int> weights;
        int segments;
        bool usable;
    };
    // There must be exactly one row per segment, something to draw, and no negative weight: -10
    // and 110 add up to 100 and are still refused.
    const Case cases[] = {{{30, 70}, 2, true},
                          {{30, 70, 0}, 2, false},
                          {{100}, 2, false},
                          {{0, 0}, 2, false},
                          {{-10, 110}, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weights.size());
        SetWheel(c.weights);
        // The check answers with a text that is empty when the table is usable; otherwise the text
        // is printed with the failure.
        EXPECT_EQ(CheckSpinContent(RefSpin::cacheMap, c.segments).empty(), c.usable)
            << CheckSpinContent(RefSpin::cacheMap, c.segments);
    }
}

TEST_F(SpinDrawTest, ShopRowsNeedAPriceAndADuration) {
    struct Case {
        ItemType type;
        int param;
        int value;
        bool usable;
    };
    // A Param of 0 passes and -5 does not. A Value has to be above 0, except that a Boost may have
    // -1; a TimeWarp may not, and -60 is refused for a Boost as well.
    const Case cases[] = {{ItemType::TimeWarp, 20, 3600, true}, {ItemType::Boost, 0, 1800, true},
                          {ItemType::Boost, 10, -1, true},      {ItemType::TimeWarp, 10, -1, false},
                          {ItemType::Boost, -5, 1800, false},   {ItemType::Boost, 10, -60, false},
                          {ItemType::TimeWarp, 10, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.param << " " << c.value);
        // Clearing first leaves the case's row as the only one checked.
        RefShop::ClearCache();
        auto row = std::make_shared<RefShop>();
        row->ItemId = 1;
        row->ItemType = c.type;
        row->Param = c.param;
        row->Value = c.value;
        RefShop::cacheMap[1] = row;
        EXPECT_EQ(CheckShopContent(RefShop::cacheMap).empty(), c.usable);
    }
}

TEST(FlyIcons, OneFlightShowsAtMostTwentyIcons) {
    // Nothing and not-a-number still give one icon. 1e300 does not fit an int, so the limit of 20
    // has to be applied before the conversion, which would otherwise be undefined.
    const double cases[][2] = {
        {0, 1},   {1, 1},      {5, 5},      {20, 20},
        {21, 20}, {3.6e6, 20}, {1e300, 20}, {std::numeric_limits<double>::quiet_NaN(), 1}};
    for (const auto& c : cases)
        EXPECT_EQ(FlyIconCount(c[0]), static_cast<int>(c[1])) << c[0];
}

}  // namespace
}  // namespace Kiln::test
