/*
 * Checks number formatting and parsing against tables of exact texts, then against random bit
 * patterns sent through both directions. Doubles are written with at most 15 significant digits
 * and so may lose their last bits, while floats get the shortest text that reads back to the same
 * float. Parsing reports failure as an empty optional, which the tables keep apart from a parsed
 * zero. Rounding to an integer is tested on its own, ties and signed zero included.
 */
#include "engine/io/TextFormat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace engine::text {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct DoubleCase {
    double value;
    const char* text;
};

// Fifteen digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 but prints as 0.3.
// Exponent form starts at 1E+15 and below 0.0001, with at least two exponent digits. Negative zero
// loses its sign.
TEST(TextFormatTest, DoubleToStringWritesGeneralFifteenDigits) {
    const DoubleCase cases[] = {
        {123456789012345678.0, "1.23456789012346E+17"},
        {1.5e20, "1.5E+20"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {12.5, "12.5"},
        {7, "7"},
        {-3, "-3"},
        {1234567.891, "1234567.891"},
        {1e14, "100000000000000"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {9.999999999999999e14, "1E+15"},  // rounding to 15 digits carries into the next power
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.000123456, "0.000123456"},
        {1e-5, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {0.0, "0"},
        {-0.0, "0"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoubleToString(c.value), c.text) << "value " << c.value;
}

struct FloatCase {
    float value;
    const char* text;
};

// The digits stop as soon as they identify the float: 123456789.f is stored as 123456792, yet
// 123456790 is enough to find it again.
TEST(TextFormatTest, FloatToStringWritesShortestRoundTrip) {
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {1.f / 3.f, "0.33333334"},
        {-2.5f, "-2.5"},
        {16777216.f, "16777216"},
        {123456789.f, "123456790"},
        {1e9f, "1E+09"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {-0.f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToString(c.value), c.text) << "value " << c.value;
}

TEST(TextFormatTest, FloatTextReadsBackToTheSameFloat) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 gen(7);
    for (int i = 0; i < 20000; ++i) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(gen()));
        // Raw bits also produce NaNs, which never compare equal to themselves, and infinities,
        // which the table above covers.
        if (!std::isfinite(value)) continue;
        std::string text = FloatToString(value);
        auto parsed = ParseDouble(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        // Parsing goes through double and then narrows, so the text must survive both roundings. A
        // negative zero comes back as 0 and still compares equal.
        ASSERT_EQ(static_cast<float>(*parsed), value) << text;
    }
}

TEST(TextFormatTest, DoubleTextKeepsFifteenSignificantDigits) {
    std::mt19937_64 gen(11);
    for (int i = 0; i < 20000; ++i) {
        double value = std::bit_cast<double>(static_cast<std::uint64_t>(gen()));
        // An infinity minus itself is NaN and would fail the comparison below. The bound is
        // relative, so at zero it would shrink to nothing.
        if (!std::isfinite(value) || value == 0) continue;
        auto parsed = ParseDouble(DoubleToString(value));
        ASSERT_TRUE(parsed.has_value()) << DoubleToString(value);
        // 15 digits leave a relative error of at most half a unit in the 15th place.
        ASSERT_LE(std::fabs(*parsed - value), std::fabs(value) * 5.0000001e-15) << DoubleToString(value);
    }
}

struct ParseCase {
    const char* text;
    std::optional<double> value;
};

// Blanks around the number, a leading plus, a bare leading point and a lower-case exponent are
// accepted. A comma, trailing characters, hex and other spellings of the special values are not.
TEST(TextFormatTest, ParseDoubleAcceptsOwnTextsOnly) {
    const ParseCase cases[] = {
        {" 12.5 ", 12.5},
        {"\t-3\n", -3.0},
        {"+7", 7.0},
        {"1.23456789012346E+17", 123456789012346000.0},
        {"1E-05", 1e-5},
        {".5", 0.5},
        {"-Infinity", -kInf},
        {" Infinity ", kInf},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"12.5x", std::nullopt},
        {"1,5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        // Out of range: IEEE rounding gives an infinity or zero, never a failure.
        {"1.79769313486232E+308", kInf},
        {"-1e400", -kInf},
        {"12345e99999999999999999999", kInf},
        {"1e-400", 0.0},
        {"0.0000001e-320", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDouble(c.text), c.value) << '"' << c.text << '"';
    // NaN needs its own check, because an optional holding NaN is unequal to any other in the
    // table's comparison.
    auto nan = ParseDouble(" NaN ");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(TextFormatTest, ParseIntegersRejectOverflowAndFractions) {
    EXPECT_EQ(ParseInt(" 42 "), 42);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    // One past the largest 32-bit value must yield no result instead of wrapping to a negative
    // number.
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(ParseInt("1.5"), std::nullopt);
    EXPECT_EQ(ParseInt(""), std::nullopt);
    EXPECT_EQ(ParseInt("+"), std::nullopt);
    EXPECT_EQ(ParseLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ParseLong("9223372036854775808"), std::nullopt);
    EXPECT_EQ(ParseLong(" -12 "), -12);
}

// The values next to a tie catch the shortcut floor(x + 0.5): 0.49999999999999994 + 0.5 rounds up
// to 1.0 in double arithmetic, and 4503599627370497 + 0.5 rounds to 4503599627370498.
TEST(TextFormatTest, RoundHalfEvenSendsTiesToTheEvenInteger) {
    const struct {
        double value;
        double rounded;
    } table[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, -0},
        {-1.5, -2},
        {-2.5, -2},
        {2.6, 3},
        {-2.6, -3},
        {2.4999999999999996, 2},
        {0.49999999999999994, 0},
        {4503599627370497.0, 4503599627370497.0},
        {1e300, 1e300},
    };
    for (const auto& c : table)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << "value " << c.value;
    // Equality treats 0 and -0 as the same, so the table cannot see the sign of a zero result;
    // this line does.
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.3)));
    EXPECT_EQ(RoundHalfEven(kInf), kInf);
    EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
}

}  // namespace
}  // namespace engine::text
