/*
 * Checks a dictionary, usable as a std::map, that turns its contents into two parallel arrays and
 * back. OnBeforeSerialize fills m_keys and m_values in key order, and OnAfterDeserialize rebuilds
 * the map when both are present with equal lengths. A third template argument can wrap the array
 * values in a storage type. Both arrays are optional, so an absent one differs from an empty one.
 */
#include "framework/serialization/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/serialization/FlashType2String.h"

namespace Brisk {
namespace {

// Element type of the value array in Boxed, with the string in data; the map itself still holds
// plain strings.
struct StringStorage : Storage<std::string> {};
using Direct = SerializableDictionary<int, std::string>;
using Boxed = SerializableDictionary<int, std::string, StringStorage>;
using Map = std::map<int, std::string>;

TEST(SerializableDictionaryTest, RoundTripsThroughTheArraysInMapOrder) {
    // Listed out of order: std::map sorts by key, so the arrays come out as 1, 2, 3.
    const Map source{{3, "c"}, {1, "a"}, {2, "b"}};
    Direct direct(source);
    direct.OnBeforeSerialize();
    ASSERT_TRUE(direct.m_keys && direct.m_values);
    EXPECT_EQ(*direct.m_keys, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(*direct.m_values, (std::vector<std::string>{"a", "b", "c"}));

    Boxed boxed(source);
    boxed.OnBeforeSerialize();
    ASSERT_TRUE(boxed.m_values);
    EXPECT_EQ((*boxed.m_values)[2].data, "c");

    Boxed loaded;
    // Hands over the arrays as a load would. Both must be set before OnAfterDeserialize, which
    // pairs them by index.
    loaded.m_keys = boxed.m_keys;
    loaded.m_values = boxed.m_values;
    loaded.OnAfterDeserialize();
    EXPECT_EQ(static_cast<const Map&>(loaded), source);
    EXPECT_FALSE(loaded.m_keys || loaded.m_values) << "arrays are dropped after loading";
}

TEST(SerializableDictionaryTest, DeserialiseLoadsOnlyMatchingArrays) {
    struct Case {
        const char* name;
        // nullopt means the array is absent, which keeps the old contents, while a present but
        // empty pair clears them.
        std::optional<std::vector<int>> keys;
        std::optional<std::vector<std::string>> values;
        Map expected;
    };
    // Filled in before each case, so the rows that expect it show that unusable arrays leave the
    // dictionary whole and not half loaded.
    const Map previous{{9, "old"}};
    const Case cases[] = {
        {"matching", std::vector<int>{1, 2}, std::vector<std::string>{"x", "y"}, {{1, "x"}, {2, "y"}}},
        {"later duplicate wins", std::vector<int>{1, 1}, std::vector<std::string>{"x", "y"}, {{1, "y"}}},
        {"empty arrays clear", std::vector<int>{}, std::vector<std::string>{}, {}},
        {"different lengths", std::vector<int>{1, 2}, std::vector<std::string>{"x"}, previous},
        {"missing values", std::vector<int>{1}, std::nullopt, previous},
        {"missing keys", std::nullopt, std::vector<std::string>{"x"}, previous},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Direct dict(previous);
        dict.m_keys = c.keys;
        dict.m_values = c.values;
        dict.OnAfterDeserialize();
        EXPECT_EQ(static_cast<const Map&>(dict), c.expected);
    }
}

TEST(SerializableDictionaryTest, CopyFromReplacesTheContents) {
    FlashType2String dict;
    // An entry under another key: a merge would leave two entries, so the size of 1 shows that the
    // old one was removed.
    dict[FlashTxtType{1}] = "old";
    dict.CopyFrom({{FlashTxtType{2}, "new"}});
    ASSERT_EQ(dict.size(), 1u);
    EXPECT_EQ(dict.at(FlashTxtType{2}), "new");
}

}  // namespace
}  // namespace Brisk
