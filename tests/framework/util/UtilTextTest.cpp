/*
 * Pins down the exact text of Util's number and time formatting, then checks its clock, curve,
 * rotation and random helpers. The formatting tests run tables of input and expected text, so a
 * new case is one more row. ShortStr takes its suffixes from the symbols table, so the
 * expectations of those two tests must agree. Geometry is mostly compared by distance, because the
 * results carry rounding errors.
 */
#include "framework/util/Util.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <set>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "framework/util/HitStrings.h"

namespace Brisk {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// showDecimal matters below 1000 only; the larger rows show the same form with or without it.
struct ShortStrCase {
    double num;
    bool showDecimal;
    const char* text;
};

// Below 1000 the number is rounded up, so 0.2 gives 1 and -3.7 gives -3, or kept to two decimals
// when showDecimal is set. From 1000 on it is divided by 1000 per suffix and cut to three
// significant digits: 12345 becomes 12.345 and then 12.3K. The suffix is chosen before rounding,
// which is why 999999 reads 1000K and not 1M. Negative numbers take no suffix.
TEST(UtilTextTest, ShortStr) {
    const ShortStrCase cases[] = {
        {0, false, "0"},
        {0.2, false, "1"},
        {999.2, false, "1000"},
        {999.999, false, "1000"},
        {999.999, true, "1000"},
        {-3.7, false, "-3"},
        {-0.5, false, "0"},
        {-5000, false, "-5000"},
        {-1e20, false, "-1E+20"},
        {12.5, true, "12.5"},
        {7, true, "7"},
        {0.125, true, "0.12"},  // cents rounded to even
        {0.375, true, "0.38"},
        {-2.346, true, "-2.35"},
        {-1.5e300, true, "-1.5E+300"},  // no overflow when scaling to cents
        {1000, false, "1K"},
        {1000, true, "1K"},
        {1234, false, "1.23K"},
        {1235, false, "1.24K"},
        {12345, false, "12.3K"},
        {123456, false, "123K"},
        {999999, false, "1000K"},
        {1000000, false, "1M"},
        {2.5e9, false, "2.5B"},
        {1e12, false, "1T"},
        {1.5e15, false, "1.5aa"},
        {1e18, false, "1ab"},
        {1.23456e20, false, "123ab"},
        {1e90, false, "1az"},
        {1e93, false, "1ba"},
        {1125, false, "1.12K"},  // mantissa ties to even
        {1e300, false, "1dr"},
        {std::numeric_limits<double>::max(), false, "180dt"},
        {kInf, false, "inf"},
        {-kInf, true, "inf"},
        {std::numeric_limits<double>::quiet_NaN(), false, "NaN"},
        {-std::numeric_limits<double>::quiet_NaN(), true, "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::ShortStr(c.num, c.showDecimal), c.text) << c.num << " showDecimal " << c.showDecimal;
    }
    // Float and int arguments must work as well as double.
    EXPECT_EQ(Util::ShortStr(1500.f), "1.5K");
    EXPECT_EQ(Util::ShortStr(2000000), "2M");
}

// Five entries come first, then six leading letters with 26 endings each: 5 + 6 * 26 = 161. The
// leading letter e is skipped, so dz at 108 is followed by fa at 109.
TEST(UtilTextTest, SymbolsTable) {
    EXPECT_EQ(Util::symbols.size(), 161u);
    const struct {
        int index;
        const char* symbol;
    } cases[] = {{0, ""},    {1, "K"},   {2, "M"},    {3, "B"},    {4, "T"},    {5, "aa"},   {6, "ab"},
                 {30, "az"}, {31, "ba"}, {108, "dz"}, {109, "fa"}, {134, "fz"}, {135, "ga"}, {160, "gz"}};
    for (const auto& c : cases)
        EXPECT_EQ(Util::symbols[c.index], c.symbol) << c.index;
    std::set<std::string_view> distinct(Util::symbols.begin(), Util::symbols.end());
    EXPECT_EQ(distinct.size(), 161u);
    for (std::size_t i = 5; i < Util::symbols.size(); ++i) {
        EXPECT_NE(Util::symbols[i][0], 'e') << i;
        // Also holds at the first step, from T to aa, because capitals sort before small letters
        // in ASCII.
        EXPECT_LT(Util::symbols[i - 1], Util::symbols[i]) << "two-letter suffixes run in order at " << i;
    }
    EXPECT_EQ(Util::suffixes[0], " B");
    EXPECT_EQ(Util::suffixes[5], " PB");
}

struct TimeCase {
    double seconds;
    bool containZero;
    const char* text;
};

// Fractions are cut off, not rounded, so 59.9 stays at 00:59. Exactly zero shows dashes unless
// containZero is set. Hours appear from 3600 seconds and days from 86400: 97205 is one day plus
// 10805 seconds, or 3:00:05. Negative and NaN input count as zero time.
TEST(UtilTextTest, GetTimeDesc) {
    const TimeCase cases[] = {
        {0, false, "--:--"},
        {0, true, "00:00"},
        {0.5, false, "00:00"},
        {59.9, false, "00:59"},
        {307, false, "05:07"},
        {3599, false, "59:59"},
        {3700, false, "1:01:40"},
        {7200, false, "2:00:00"},
        {7507, false, "2:05:07"},
        {86399, false, "23:59:59"},
        {86400, false, "1D 0:00:00"},
        {97205, false, "1D 3:00:05"},
        {100 * 86400 + 36000 + 61, false, "100D 10:01:01"},
        {-5, false, "00:00"},
        {std::numeric_limits<double>::quiet_NaN(), true, "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Util::GetTimeDesc(c.seconds, c.containZero), c.text) << c.seconds;
    // Far beyond any 64-bit count of seconds; the test asks only for some text, not for a certain
    // one.
    EXPECT_FALSE(Util::GetTimeDesc(1e300, false).empty());
}

TEST(UtilTextTest, CurrentSecondsCountsLocalTimeFromYearOne) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ASSERT_NE(localtime_r(&now, &local), nullptr);
    using namespace std::chrono;
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to calendar values.
    year_month_day date{year(local.tm_year + 1900), month(local.tm_mon + 1), day(local.tm_mday)};
    auto days = (sys_days(date) - sys_days(year(1) / January / 1)).count();
    // The LL suffix keeps the product in 64 bits: some 739000 days times 86400 is far more than an
    // int holds.
    std::int64_t expected = days * 86400LL + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;

    // The whole seconds are read first, so the precise value taken after them must not be smaller.
    // The 3 second margins allow for time passing between the clock reads.
    std::int64_t seconds = Util::CurrentSeconds();
    double precise = Util::CurrentSecondsOfDouble();
    EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(expected), 3.0);
    EXPECT_NEAR(precise, static_cast<double>(seconds), 3.0);
    EXPECT_GE(precise, static_cast<double>(seconds));
}

TEST(UtilTextTest, BezierEndsAndMidpoint) {
    // The third argument is the control point, not the end. With these points the middle is (1, 0,
    // 0.5) + (1, 2, 0) = (2, 2, 0.5).
    glm::vec3 start(0, 0, 0), end(4, 0, 2), center(2, 4, 0);
    EXPECT_EQ(Util::GetBezierPoint(start, end, center, 0), start);
    EXPECT_EQ(Util::GetBezierPoint(start, end, center, 1), end);
    // At t = 0.5: a quarter of each end plus half of the control point.
    glm::vec3 mid = Util::GetBezierPoint(start, end, center, 0.5f);
    EXPECT_LT(glm::distance(mid, glm::vec3(2, 2, 0.5f)), 1e-6f);
}

// The offset from the centre is (2, 6, 1). In the x-z plane (2, 1) turns to (-1, 2), giving (0, 1,
// 3); in the x-y plane (2, 6) turns to (-6, 2), giving (-5, 3, 1). The coordinate outside the
// plane is taken from the centre, so turning back restores x and z but not y = 7.
TEST(UtilTextTest, RotPosQuarterTurnInBothPlanes) {
    glm::vec3 center(1, 1, 1), pos(3, 7, 2);
    glm::vec3 horizontal = Util::GetRotPos(pos, center, 90, true);
    EXPECT_LT(glm::distance(horizontal, glm::vec3(0, 1, 3)), 1e-5f) << "x-z plane, y from the centre";
    glm::vec3 vertical = Util::GetRotPos(pos, center, 90, false);
    EXPECT_LT(glm::distance(vertical, glm::vec3(-5, 3, 1)), 1e-5f) << "x-y plane, z from the centre";
    glm::vec3 back = Util::GetRotPos(Util::GetRotPos(pos, center, 30, true), center, -30, true);
    EXPECT_LT(glm::distance(back, glm::vec3(3, 1, 2)), 1e-5f);
}

TEST(UtilTextTest, RangeWithMaxIncludesBothEnds) {
    // A fixed seed makes the draws repeatable, so the coverage check below cannot fail by chance
    // on some runs.
    engine::Random::InitState(1234);
    const struct {
        int min, max;
    } ranges[] = {
        {0, 1}, {-3, 3}, {5, 5}, {std::numeric_limits<int>::max() - 2, std::numeric_limits<int>::max()}};
    // The last range ends at the largest int, where forming max + 1 as an int would overflow.
    for (const auto& r : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int value = Util::RangeWithMax(r.min, r.max);
            ASSERT_GE(value, r.min);
            ASSERT_LE(value, r.max);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(r.max - r.min) + 1) << r.min << ".." << r.max;
    }
    EXPECT_EQ(Util::SelectMax(-2, 3), 3);
    EXPECT_EQ(Util::SelectMin(-2, 3), -2);
}

// The comparison is exact, so the spelling and the space at the end of the first two texts are
// part of what is checked.
TEST(UtilTextTest, HitStringsKeepTheirTrailingSpaces) {
    HitStrings strings;
    EXPECT_EQ(strings.NoEnoughtGold, "Gold Not Enought ");
    EXPECT_EQ(strings.NoEnoughtDiamond, "Diamond Not Enought ");
    EXPECT_EQ(strings.DebugForNoIntertitialAd, "No Intertitial AD");
}

}  // namespace
}  // namespace Brisk
