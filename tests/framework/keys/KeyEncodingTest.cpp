/*
 * Pins down the stored form of each key type and the rules for reading it back, including text
 * that is malformed, blank or out of range. CheckEncoding covers the round trip from a key through
 * the raw entry to a new key, while ReadRaw plants an entry directly to reach forms that a key
 * would not write. Both use the single entry "K" and empty the store first, so table rows do not
 * affect each other. Changing an expected text here means that saves already written in that form
 * would read differently.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KeyStoreFixture.h"
#include "framework/keys/ListCfgKeys.h"
#include "framework/keys/RewardTypeCfgKey.h"
#include "framework/keys/ScalarCfgKeys.h"

namespace Brisk::test {
namespace {

using Stored = engine::SettingsStore::Value;
using Kiln::RewardType;
using Kiln::RewardTypeCfgKey;

// Adds two helpers to the store fixture. Both take the fallback explicitly, so a test can pick one
// that differs from the expected value and thereby tell a real read from a default.
class KeyEncodingTest : public KeyStoreTest {
protected:
    /// Writes `value` through a key, checks the raw store entry, then reads it with a new key.
    template <class Key>
    void CheckEncoding(const typename Key::ValueType& value, const Stored& stored,
                       const typename Key::ValueType& readBack, const typename Key::ValueType& fallback) {
        // Without this, the writer would start from the entry left by the previous case.
        Store().DeleteAll();
        Key writer("K", fallback);
        writer.SetVal(value);
        EXPECT_EQ(writer.Val(), value) << "memory keeps the written value";
        EXPECT_EQ(Store().Get("K"), stored) << "stored form";
        // The writer would only return its memory value, so the stored text has to be read by a
        // key built after the write.
        Key reader("K", fallback);
        EXPECT_EQ(reader.Val(), readBack) << "read back";
    }

    /// Puts a raw entry in the store (none when `stored` is empty) and reads it with a new key.
    template <class Key>
    typename Key::ValueType ReadRaw(const std::optional<Stored>& stored,
                                    const typename Key::ValueType& fallback) {
        Store().DeleteAll();
        if (stored) {
            std::visit(
                [](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // The branches must be if constexpr: the lambda is instantiated for each
                    // alternative, and a plain if would also have to compile calls such as SetInt
                    // with a string.
                    if constexpr (std::is_same_v<V, std::int32_t>) Store().SetInt("K", v);
                    if constexpr (std::is_same_v<V, float>) Store().SetFloat("K", v);
                    if constexpr (std::is_same_v<V, std::string>) Store().SetString("K", v);
                },
                *stored);
        }
        return Key("K", fallback).Val();
    }
};

TEST_F(KeyEncodingTest, EachTypeStoresItsEncodingAndReadsItBack) {
    using Strs = std::vector<std::string>;
    using Ints = std::vector<std::int32_t>;
    using Dbls = std::vector<double>;

    CheckEncoding<IntCfgKey>(-42, Stored(-42), -42, 7);
    CheckEncoding<BoolCfgKey>(true, Stored(1), true, false);
    CheckEncoding<BoolCfgKey>(false, Stored(0), false, true);
    CheckEncoding<FloatCfgKey>(1.25f, Stored(1.25f), 1.25f, 0.f);
    // Fifteen significant digits turn 123456789012345678 into 1.23456789012346E+17, so the value
    // read back is 123456789012346000 and not the one written.
    CheckEncoding<DoubleCfgKey>(123456789012345678.0, Stored("1.23456789012346E+17"), 123456789012346000.0,
                                0);
    CheckEncoding<DoubleCfgKey>(0.1, Stored("0.1"), 0.1, 0);
    CheckEncoding<DoubleCfgKey>(-2.5e-7, Stored("-2.5E-07"), -2.5e-7, 0);
    // This is 2^53 + 1, which a double cannot hold; getting it back exactly shows that the value
    // never passes through one.
    CheckEncoding<LongCfgKey>(9007199254740993, Stored("9007199254740993"), 9007199254740993, 0);
    CheckEncoding<LongCfgKey>(std::numeric_limits<std::int64_t>::min(), Stored("-9223372036854775808"),
                              std::numeric_limits<std::int64_t>::min(), 0);
    CheckEncoding<StringCfgKey>("a,,b c", Stored("a,,b c"), "a,,b c", "x");
    CheckEncoding<StrListCfgKey>(Strs{"a", "b"}, Stored("a,,b"), Strs{"a", "b"}, Strs{"d"});
    // The separator is two commas, so an empty string, "x" and an empty string join to ",,x,," and
    // split back into three pieces.
    CheckEncoding<StrListCfgKey>(Strs{"", "x", ""}, Stored(",,x,,"), Strs{"", "x", ""}, Strs{});
    // An empty list and a list of one empty string share the same text, so the empty list comes
    // back with one element. The fallback is not used, because an entry exists.
    CheckEncoding<StrListCfgKey>(Strs{}, Stored(""), Strs{""}, Strs{"d"});
    CheckEncoding<IntListCfgKey>(Ints{1, -2, 30}, Stored("1,-2,30"), Ints{1, -2, 30}, Ints{});
    // Number lists differ from string lists here: an empty text gives the fallback, so a list
    // saved as empty comes back as {9}.
    CheckEncoding<IntListCfgKey>(Ints{}, Stored(""), Ints{9}, Ints{9});
    CheckEncoding<DoubleListCfgKey>(Dbls{0.5, 1.5e20, -3}, Stored("0.5,1.5E+20,-3"), Dbls{0.5, 1.5e20, -3},
                                    Dbls{});
    CheckEncoding<DoubleListCfgKey>(Dbls{}, Stored(""), Dbls{4}, Dbls{4});
    CheckEncoding<RewardTypeCfgKey>(RewardType::Item, Stored(1), RewardType::Item, RewardType::Coin);
    CheckEncoding<RewardTypeCfgKey>(RewardType::Diamond, Stored(2), RewardType::Diamond, RewardType::Coin);
}

TEST_F(KeyEncodingTest, ListCfgKeyStoresAJsonArray) {
    std::vector<Json::Value> list{Json::Value(1), Json::Value("x"), Json::Value(Json::objectValue)};
    list[2]["k"] = 2.5;
    CheckEncoding<ListCfgKey>(list, Stored(R"([1,"x",{"k":2.5}])"), list, {});
}

TEST_F(KeyEncodingTest, ScalarReadRules) {
    EXPECT_FALSE(ReadRaw<BoolCfgKey>(Stored(2), true)) << "only a stored 1 is true";
    EXPECT_TRUE(ReadRaw<BoolCfgKey>(Stored(1), false));
    EXPECT_TRUE(ReadRaw<BoolCfgKey>(std::nullopt, true));
    EXPECT_EQ(ReadRaw<IntCfgKey>(std::nullopt, 5), 5);
    EXPECT_EQ(ReadRaw<FloatCfgKey>(std::nullopt, 2.5f), 2.5f);
    EXPECT_EQ(ReadRaw<StringCfgKey>(std::nullopt, "def"), "def");

    // An absent entry gives the fallback 7, but one that is present and cannot be parsed gives 0.
    // Surrounding blanks are ignored.
    const struct {
        std::optional<Stored> stored;
        double value;
    } doubles[] = {
        {std::nullopt, 7},        {Stored("abc"), 0},      {Stored(""), 0},
        {Stored(" 12.5 "), 12.5}, {Stored("1E-05"), 1e-5},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(ReadRaw<DoubleCfgKey>(c.stored, 7), c.value);

    // The same split between absent and unparsable holds for whole numbers. A fraction does not
    // parse, and 9223372036854775808 is one above the 64-bit maximum, so both read as 0 and are
    // neither truncated nor clamped.
    const struct {
        std::optional<Stored> stored;
        std::int64_t value;
    } longs[] = {
        {std::nullopt, 7},
        {Stored("abc"), 0},
        {Stored("12.5"), 0},
        {Stored(" -40 "), -40},
        {Stored("9223372036854775808"), 0},
    };
    for (const auto& c : longs)
        EXPECT_EQ(ReadRaw<LongCfgKey>(c.stored, 7), c.value);
}

TEST_F(KeyEncodingTest, ListReadRulesDropBadPieces) {
    using Ints = std::vector<std::int32_t>;
    // Bad pieces are dropped one by one: "1,,x,3" loses the empty piece and the x and leaves {1,
    // 3}. A text with no good piece, such as "x", gives an empty list, while a blank or absent one
    // gives the fallback {9}. 2147483648 is one above the 32-bit maximum, so it is dropped like
    // any other bad piece.
    const struct {
        std::optional<Stored> stored;
        Ints value;
    } ints[] = {
        {Stored("1,,x,3"), {1, 3}},    {Stored(" 4 , 5"), {4, 5}}, {Stored("x"), {}},
        {Stored("  "), {9}},           {Stored(""), {9}},          {std::nullopt, {9}},
        {Stored("2147483648,1"), {1}},
    };
    for (const auto& c : ints)
        EXPECT_EQ(ReadRaw<IntListCfgKey>(c.stored, {9}), c.value);

    EXPECT_EQ(ReadRaw<DoubleListCfgKey>(Stored("1.5,,y,-2,Infinity"), {}),
              (std::vector<double>{1.5, -2, std::numeric_limits<double>::infinity()}));
    EXPECT_EQ(ReadRaw<DoubleListCfgKey>(Stored(" "), {8}), std::vector<double>{8});

    using Strs = std::vector<std::string>;
    // The split takes the leftmost pair of commas, so the third comma stays at the start of the
    // second piece.
    EXPECT_EQ(ReadRaw<StrListCfgKey>(Stored("a,,,b"), {}), (Strs{"a", ",b"}));
    EXPECT_EQ(ReadRaw<StrListCfgKey>(std::nullopt, {"d"}), Strs{"d"});

    std::vector<Json::Value> fallback{Json::Value(7)};
    // Text that is not JSON, or is JSON but not an array, gives the fallback; a valid empty array
    // is a real value and gives an empty list.
    EXPECT_EQ(ReadRaw<ListCfgKey>(Stored("not json"), fallback), fallback);
    EXPECT_EQ(ReadRaw<ListCfgKey>(Stored(R"({"a":1})"), fallback), fallback);
    EXPECT_EQ(ReadRaw<ListCfgKey>(Stored("[]"), fallback), std::vector<Json::Value>{});
}

// The fallback is Item, so the Diamond results for 7 and -1 cannot be mistaken for the default,
// which applies only to the absent entry.
TEST_F(KeyEncodingTest, RewardTypeOutOfRangeReadsAsDiamond) {
    const struct {
        std::optional<Stored> stored;
        RewardType value;
    } cases[] = {
        {Stored(0), RewardType::Coin},    {Stored(1), RewardType::Item},     {Stored(2), RewardType::Diamond},
        {Stored(7), RewardType::Diamond}, {Stored(-1), RewardType::Diamond}, {std::nullopt, RewardType::Item},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadRaw<RewardTypeCfgKey>(c.stored, RewardType::Item), c.value);
}

TEST_F(KeyEncodingTest, NonFiniteDoublesSurviveASaveAndLoad) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* stored;
        double readBack;
    } cases[] = {
        {kInf, "Infinity", kInf},
        {-kInf, "-Infinity", -kInf},
        // 15 digits round the largest double up past the range: it comes back infinite, not 0.
        {std::numeric_limits<double>::max(), "1.79769313486232E+308", kInf},
    };
    for (const auto& c : cases) {
        // Writing and reading through separate temporary keys forces the value through its text,
        // since no memory value is carried over.
        DoubleCfgKey("Coins", 0).SetVal(c.value);
        EXPECT_EQ(Store().GetString("Coins"), c.stored);
        EXPECT_EQ(DoubleCfgKey("Coins", 0).Val(), c.readBack) << c.stored;
    }
    DoubleCfgKey("Coins", 0).SetVal(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Store().GetString("Coins"), "NaN");
    // NaN is unequal to itself, so it cannot go in the table above and needs isnan.
    EXPECT_TRUE(std::isnan(DoubleCfgKey("Coins", 0).Val()));
}

}  // namespace
}  // namespace Brisk::test
