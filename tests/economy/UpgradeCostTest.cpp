/*
 * Pins down the two price formulas, which are plain functions without state. A common price grows
 * by powers of ten with level and factory and takes a limited research discount, while an epic
 * price grows by a fixed amount per level.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "economy/UpgradeCost.h"

namespace Kiln::test {
namespace {

struct CommonCase {
    const char* what;
    float grindRate;
    int level, baseCost, facID;
    double discount;
    double expected;
};

TEST(UpgradeCost, CommonPricesStepByTenPerWholeUnitAndByTenBillionPerFactory) {
    // x is 0.86 * rate * (level + 1). Its whole part gives a power of ten and its fraction is
    // added to 1: level 1 has x = 1.72, so the price is 10 * 1.72 times the base.
    const CommonCase cases[] = {
        {"level 0: x = 0.86", 1.f, 0, 5, 1, 0.0, 5 * 1.86},
        {"level 0 with 30% research", 1.f, 0, 5, 1, 0.3, 5 * 1.86 * 0.7},
        {"level 1: x = 1.72", 1.f, 1, 5, 1, 0.0, 10 * 5 * 1.72},
        {"level 1 with 30% research", 1.f, 1, 5, 1, 0.3, 10 * 5 * 1.72 * 0.7},
        {"factory 2 costs 10^10 times as much", 1.f, 0, 5, 2, 0.0, 1e10 * 5 * 1.86},
        {"a slower item: x = 0.43", 0.5f, 0, 50, 1, 0.0, 50 * 1.43},
        // Single precision gives up here (10^40 is past float): the price stays a number.
        {"factory 5", 1.f, 0, 5, 5, 0.0, 1e40 * 5 * 1.86},
        {"factory 31", 1.f, 0, 5, 31, 0.0, 1e300 * 5 * 1.86},
    };
    for (const CommonCase& c : cases) {
        SCOPED_TRACE(c.what);
        const double cost = CommonUpgradeCost(c.grindRate, c.level, c.baseCost, c.facID, c.discount);
        // Compared as a ratio, because the prices run from below 10 to above 1e300 and no absolute
        // tolerance fits both.
        EXPECT_NEAR(cost / c.expected, 1.0, 1e-6);
    }
}

TEST(UpgradeCost, ADiscountOfTheWholePriceOrMoreStillLeavesAPositivePrice) {
    const double full = CommonUpgradeCost(1.f, 0, 5, 1, 0.0);
    for (double discount : {kMaxResearchDiscount, 1.0, 1.5, 40.0}) {
        SCOPED_TRACE(discount);
        const double cost = CommonUpgradeCost(1.f, 0, 5, 1, discount);
        EXPECT_GT(cost, 0.0);
        EXPECT_NEAR(cost, full * (1.0 - kMaxResearchDiscount), 1e-9);
    }
    EXPECT_DOUBLE_EQ(CommonUpgradeCost(1.f, 0, 5, 1, -2.0), full) << "no surcharge either";
}

TEST(UpgradeCost, PastDoublesRangeThePriceIsInfinite) {
    // Factory 32 brings a factor of 10^310, past the largest double of about 1.8e308. The rate of
    // 400 gives x = 344, which is also too large.
    EXPECT_TRUE(std::isinf(CommonUpgradeCost(1.f, 0, 5, 32, 0.0)));
    EXPECT_TRUE(std::isinf(CommonUpgradeCost(400.f, 0, 5, 1, 0.0)));
}

TEST(UpgradeCost, EpicPricesGrowByTheGrindRatePerLevel) {
    EXPECT_DOUBLE_EQ(EpicUpgradeCost(5.f, 0, 10), 10.0);
    // 10 + 3 * 5 = 25; the base is the price at level 0.
    EXPECT_DOUBLE_EQ(EpicUpgradeCost(5.f, 3, 10), 25.0);
    EXPECT_DOUBLE_EQ(EpicUpgradeCost(0.5f, 3, 10), 11.5);
}

}  // namespace
}  // namespace Kiln::test
