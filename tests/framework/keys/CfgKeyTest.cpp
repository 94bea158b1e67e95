/*
 * Checks how a live settings key behaves around its store entry: when it reads, when it writes and
 * what its listeners are told. The tests build keys over one shared store, which the fixture
 * empties around each test, and compare the value in memory with the raw entry. A key reads the
 * store in its constructor, so a second key built under the same name shows what a later load
 * would give.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "KeyStoreFixture.h"
#include "framework/keys/ListCfgKeys.h"
#include "framework/keys/ScalarCfgKeys.h"

namespace Brisk::test {
namespace {

using CfgKeyTest = KeyStoreTest;

TEST_F(CfgKeyTest, WritingRaisesOnChangeWithNewAndOldThenOnChange0) {
    IntCfgKey key("Global_Diamond", 10);
    std::vector<std::string> calls;
    key.OnChange.Connect([&](int now, int old) {
        calls.push_back("change " + std::to_string(now) + " " + std::to_string(old));
    });
    // This listener reads the key itself, so the recorded 25 also proves that the new value is in
    // place before OnChange0 is raised.
    key.OnChange0.Connect([&] { calls.push_back("change0 " + std::to_string(key.Val())); });

    key.SetVal(25);
    key.SetVal(25);  // no equality test: an equal value still saves and notifies

    EXPECT_EQ(calls, (std::vector<std::string>{"change 25 10", "change0 25", "change 25 25", "change0 25"}));
}

TEST_F(CfgKeyTest, WritingTheSameValueStillWritesTheStore) {
    IntCfgKey key("Global_Diamond", 10);
    // With the entry gone first, the one found below can only come from SetVal, although 10
    // already was the value in memory.
    Store().DeleteKey("Global_Diamond");
    key.SetVal(10);
    EXPECT_EQ(Store().Get("Global_Diamond"), engine::SettingsStore::Value(10));
}

TEST_F(CfgKeyTest, ValueIsReadOnceAtConstruction) {
    IntCfgKey first("Global_GuideLevel", 0);
    IntCfgKey second("Global_GuideLevel", 0);
    first.SetVal(3);
    EXPECT_EQ(second.Val(), 0) << "a live key never re-reads the store";
    // second still holds 0 here, and its write replaces the 3 that first stored.
    second.SetVal(4);
    EXPECT_EQ(IntCfgKey("Global_GuideLevel", 0).Val(), 4) << "the last write wins";
}

TEST_F(CfgKeyTest, ClearDataDeletesTheEntryButKeepsTheMemoryValue) {
    StringCfgKey key("Global_Lauguage", "en");
    key.SetVal("de");
    key.ClearData();
    EXPECT_FALSE(Store().HasKey("Global_Lauguage"));
    EXPECT_EQ(key.Val(), "de");
    EXPECT_EQ(StringCfgKey("Global_Lauguage", "en").Val(), "en");
}

TEST_F(CfgKeyTest, SaveWritesTheCurrentValueAgain) {
    DoubleCfgKey key("Fac_1_Coin", 0);
    key.SetVal(12.5);
    // Emptying the store leaves 12.5 in the key's memory alone, so Save must write from there.
    Store().DeleteAll();
    key.Save();
    EXPECT_EQ(Store().GetString("Fac_1_Coin"), "12.5");
}

TEST_F(CfgKeyTest, EmptyNameNeverTouchesTheStore) {
    // This entry is a probe: a read would show 99 in the key, and a write or delete would change
    // the entry checked at the end.
    Store().SetInt("", 99);
    IntCfgKey key("", 1);
    EXPECT_FALSE(key.IsPersistent());
    EXPECT_EQ(key.Val(), 1) << "an entry under the empty name is not read";
    key.SetVal(2);
    key.Save();
    key.ClearData();
    EXPECT_EQ(Store().Get(""), engine::SettingsStore::Value(99));
    EXPECT_EQ(Store().Count(), 1u);
}

TEST_F(CfgKeyTest, MemoryOnlyKeyNotifiesWithoutStoring) {
    CfgKey<int> key(5);
    int seen = 0;
    // Packs both arguments into one number, 6 * 100 + 5 = 605, so swapped arguments would be
    // noticed.
    key.OnChange.Connect([&](int now, int old) { seen = now * 100 + old; });
    key.SetVal(6);
    EXPECT_EQ(seen, 605);
    EXPECT_TRUE(key.Key().empty());
    EXPECT_EQ(Store().Count(), 0u);
}

TEST_F(CfgKeyTest, ListenerCanBeRemovedByItsToken) {
    BoolCfgKey key("Global_Sound", true);
    int calls = 0;
    auto token = key.OnChange0.Connect([&] { ++calls; });
    key.SetVal(false);
    key.OnChange0.Disconnect(token);
    key.SetVal(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(CfgKeyTest, DoubleKeepsFullPrecisionInMemoryUntilReloaded) {
    const double precise = 0.1 + 0.2;  // 0.30000000000000004, needs 17 digits
    DoubleCfgKey key("Global_Coin", 0);
    key.SetVal(precise);
    EXPECT_EQ(key.Val(), precise);
    // The text keeps 15 significant digits, which rounds 0.30000000000000004 to 0.3; a reloaded
    // key therefore differs from the one that wrote it.
    EXPECT_EQ(Store().GetString("Global_Coin"), "0.3");
    EXPECT_EQ(DoubleCfgKey("Global_Coin", 0).Val(), 0.3);
}

// An edit in place is saved and notified like a write, with or without a listener of the old value.
TEST_F(CfgKeyTest, EditInPlaceSavesAndNotifiesLikeAWrite) {
    for (const bool listened : {false, true}) {
        Store().DeleteAll();
        IntListCfgKey key("Fac_1_HeroComTimes", {1, 2});
        std::vector<std::string> calls;
        if (listened)
            key.OnChange.Connect(
                [&](const std::vector<std::int32_t>& now, const std::vector<std::int32_t>& old) {
                    calls.push_back("change " + ListText::JoinInts(now) + " " + ListText::JoinInts(old));
                });
        key.OnChange0.Connect([&] { calls.push_back("change0 " + ListText::JoinInts(key.Val())); });
        // The increment happens before the append: {1, 2} becomes {2, 2}, then the new first
        // element is appended, giving {2, 2, 2}.
        key.EditVal([](std::vector<std::int32_t>& v) { v.push_back(++v[0]); });
        EXPECT_EQ(key.Val(), (std::vector<std::int32_t>{2, 2, 2})) << listened;
        EXPECT_EQ(Store().Get("Fac_1_HeroComTimes"), engine::SettingsStore::Value(std::string("2,2,2")))
            << listened;
        std::vector<std::string> expected{"change0 2,2,2"};
        // OnChange is raised before OnChange0, so its line goes to the front; its old list must
        // still be 1,2 although the edit was made in place.
        if (listened) expected.insert(expected.begin(), "change 2,2,2 1,2");
        EXPECT_EQ(calls, expected) << listened;
    }
}

}  // namespace
}  // namespace Brisk::test
