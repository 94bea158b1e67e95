/*
 * Pins down the pure cost, price and scene functions with fixed figures, without starting any
 * manager. The first tests compare whole curves and their sums for factory 1. The next ones follow
 * the curves across many factories and check where single precision gives way to double. The last
 * one probes both sides of the thresholds for camera and text values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "economy/EconomyFormulas.h"
#include "economy/FactorySceneValues.h"

namespace Kiln {
namespace {

struct Case {
    int input;
    double expected;
};

// Figures as players know them; single precision puts them within a few ulps of the decimals.
void ExpectTable(const char* name, const std::function<double(int)>& curve, const std::vector<Case>& cases) {
    // The tolerance is relative: an expected 105.4 may be off by about 0.0001. An expected 0 would
    // leave no tolerance at all.
    for (const Case& c : cases)
        EXPECT_NEAR(curve(c.input), c.expected, c.expected * 1e-6) << name << " at " << c.input;
}

TEST(EconomyFormulasTest, FirstFactoryFigures) {
    using namespace EconomyFormulas;
    // The price grows fivefold up to level 4 (1, 5, 25, 125) and fourfold from there on (500,
    // 2000, 8000, 32000).
    ExpectTable("unit price", [](int l) { return UnitPrice(l, 1); },
                {{1, 1}, {2, 5}, {3, 25}, {4, 125}, {5, 500}, {6, 2000}, {7, 8000}, {8, 32000}});
    // The figures fit 10v + 0.06v(v - 1): for v = 100 that is 1000 + 594 = 1594.
    ExpectTable("summon", [](int v) { return SummonCost(v, 1); },
                {{1, 10},
                 {2, 20.12},
                 {3, 30.36},
                 {4, 40.72},
                 {5, 51.2},
                 {10, 105.4},
                 {20, 222.8},
                 {50, 647},
                 {100, 1594},
                 {200, 4388}});
    // Counts 0 and 1 cost the same 25. From 1 on the figures fit 25 + 40(m - 1) + 0.4(m - 1)(m -
    // 2), so m = 3 gives 25 + 80 + 0.8 = 105.8.
    ExpectTable("merge", [](int m) { return MergeCost(m, 1); },
                {{0, 25},
                 {1, 25},
                 {2, 65},
                 {3, 105.8},
                 {4, 147.4},
                 {5, 189.8},
                 {10, 413.8},
                 {20, 921.8},
                 {50, 2925.8},
                 {100, 7865.8}});
    ExpectTable("layout up", [](int l) { return UpLayoutCost(l, 1); },
                {{1, 1000}, {2, 4000}, {3, 10000}, {4, 22000}, {5, 46000}, {6, 94000}, {7, 190000}});
    // The input is the number of pins already bought, so 0 prices the first pin. The step between
    // prices grows by 16 each time: 30, 46, 62, 78, 94.
    ExpectTable("pin", [](int p) { return AddPinCost(p, 1); },
                {{0, 10}, {1, 40}, {2, 86}, {3, 148}, {4, 226}, {5, 320}, {9, 856}, {19, 3316}});
    ExpectTable("unlock", [](int u) { return UnlockCost(u, 2000000); },
                {{2, 2e6}, {3, 50e6}, {4, 1.25e9}, {5, 31.25e9}, {6, 781.25e9}, {7, 19.53125e12}});
}

TEST(EconomyFormulasTest, BoardTotalsMatchTheContentPlan) {
    // Every board upgrade of factory 1, and every pin up to each level's PinMaxNum = 5L - 1.
    double layouts = 0;
    // Stops at 7, since level 8 is the top board and has no further upgrade to pay for.
    for (int level = 1; level < 8; ++level)
        layouts += EconomyFormulas::UpLayoutCost(level, 1);
    EXPECT_DOUBLE_EQ(layouts, 367000);
    const double pinsUpTo[] = {284, 2514, 8694, 20824, 40904, 70934, 112914, 168844};
    double pins = 0;
    int bought = 0;
    for (int level = 1; level <= 8; ++level) {
        // `bought` carries over between levels, so the sum is cumulative: level 1 buys pins 0 to 3
        // for 10 + 40 + 86 + 148 = 284, and level 2 goes on with pins 4 to 8.
        for (; bought < 5 * level - 1; ++bought)
            pins += EconomyFormulas::AddPinCost(bought, 1);
        EXPECT_NEAR(pins, pinsUpTo[level - 1], 1e-3) << "level " << level;
    }
}

// Each world multiplies prices and costs by 5 and the unlock by 25, with no end to the chain: the
// curves stay finite and keep their ratio where single precision has long overflowed.
TEST(EconomyFormulasTest, EveryWorldScalesAndStaysFinite) {
    using namespace EconomyFormulas;
    struct Curve {
        const char* name;
        std::function<double(int)> cost;
        double ratio;
    };
    const Curve curves[] = {{"unit price 1", [](int f) { return UnitPrice(1, f); }, 5},
                            {"unit price 8", [](int f) { return UnitPrice(8, f); }, 5},
                            {"summon", [](int f) { return SummonCost(37, f); }, 5},
                            {"merge", [](int f) { return MergeCost(12, f); }, 5},
                            {"layout up", [](int f) { return UpLayoutCost(7, f); }, 5},
                            {"pin", [](int f) { return AddPinCost(38, f); }, 5},
                            {"unlock", [](int f) { return UnlockCost(f, 2000000); }, 25}};
    for (const Curve& curve : curves) {
        // Starts at 2 because each factory is compared with the one before it. Factory 120 needs
        // 5^119, about 1e83, while a float ends near 3.4e38.
        for (int f = 2; f <= 120; ++f) {
            const double here = curve.cost(f);
            ASSERT_TRUE(std::isfinite(here)) << curve.name << " at factory " << f;
            ASSERT_NEAR(here / curve.cost(f - 1), curve.ratio, curve.ratio * 1e-6)
                << curve.name << " at " << f;
        }
    }
    EXPECT_GT(UnlockCost(40, 2000000), UnlockCost(39, 2000000));
}

TEST(EconomyFormulasTest, FiniteSinglePrecisionValuesAreKeptBitForBit) {
    using namespace EconomyFormulas;
    // Factory 20 scales by 5^19, which a float cannot hold exactly. The rounding is therefore part
    // of the expected value, and the sums below stay in float until the final cast; doing them in
    // double would give other bits.
    const float power = static_cast<float>(std::pow(5.0, 19));
    EXPECT_EQ(SummonCost(2, 20), static_cast<double>((2.f * 1.f * 0.06f + 20.f) * power));
    EXPECT_EQ(MergeCost(3, 20), static_cast<double>((1.f * 2.f * 0.4f + 2.f * 40.f + 25.f) * power));
    // The last unlock single precision can express, and the first it cannot.
    EXPECT_EQ(UnlockCost(29, 2000000),
              2000000.0 * static_cast<double>(static_cast<float>(std::pow(25.0, 27))));
    // 25^28 is about 1.4e39, past the float range, so the expected power here is a plain double.
    EXPECT_DOUBLE_EQ(UnlockCost(30, 2000000), 2000000.0 * std::pow(25.0, 28));
}

TEST(EconomyFormulasTest, SceneValuesFollowBannerAndScreen) {
    using namespace FactorySceneValues;
    struct BannerCase {
        float banner;
        float targetY;
        float targetYStep;
    };
    // The pairs 85 and 86, and 150 and 151, sit on either side of a step, so they catch a
    // comparison that is off by one.
    const BannerCase banners[] = {{0, 1, 2.5f},   {85, 1, 2.5f},   {86, 0, 2.25f}, {100, 0, 2.25f},
                                  {125, -1, 2.f}, {150, -2, 1.8f}, {151, -3, 1.6f}};
    for (const BannerCase& c : banners) {
        EXPECT_EQ(InitCameraTargetPosY(c.banner), c.targetY) << c.banner;
        EXPECT_EQ(CameraTargetYIncrement(c.banner), c.targetYStep) << c.banner;
    }
    EXPECT_EQ(InitCameraDisMul(90, 1000), 1.f);
    EXPECT_EQ(InitCameraDisMul(91, 1562), 1.2f);
    EXPECT_EQ(InitCameraDisMul(91, 1561), 1.4f);
    EXPECT_EQ(InitFlyTxtScale(1562), 0.12f);
    EXPECT_EQ(TxtScaleIncrement(1561), 0.03f);
    // Level 9 lies past the top board level 8 and still gets the same offset as levels 7 and 8.
    const float offsets[] = {0.09f, 0.08f, 0.06f, 0.05f, 0.04f, 0.04f, 0.03f, 0.03f, 0.03f};
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ(SplineOffset(level), offsets[level - 1]) << level;
}

}  // namespace
}  // namespace Kiln
