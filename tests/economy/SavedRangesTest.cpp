/*
 * Puts bad values into the save, restarts the game and checks what was loaded. A table of cases
 * covers single keys: each one is stored after a clean start, must come back clamped with a
 * warning, and must load silently on the start after that. A second test breaks two values at once
 * and lets the game run, to see that the income formulas still give finite, positive numbers.
 */
#include <cmath>
#include <functional>
#include <string>

#include "EconomyFixture.h"
#include "framework/keys/LocalSave.h"

namespace Kiln::test {
namespace {

// A hand-edited or damaged save: every stored value outside what play can reach is pulled back
// into range on load, logged by key, before any price or income formula sees it.
class SavedRangesTest : public EconomyFixture {
protected:
    // The hero's ID comes from the running factory, so this needs a started game.
    std::string HeroLevelKey() {
        return "Fac_1_Hero_" + std::to_string(Current().mHeros.at(0)->mHeroID) + "_LV";
    }
};

TEST_F(SavedRangesTest, OutOfRangeValuesAreClampedAndLogged) {
    struct Case {
        const char* name;
        // Key, store and loaded are functions because their answers depend on the running game:
        // the hero key is known only after a start, and the loaded value must be read after the
        // restart.
        std::function<std::string()> key;
        std::function<void(const std::string&)> store;
        std::function<double()> loaded;
        double expected;
    };
    auto fixed = [](const char* key) { return [key] { return std::string(key); }; };
    auto asInt = [](int v) { return [v](const std::string& key) { Brisk::LocalSave::SetInt(key, v); }; };
    // Balances are stored as text, which is how "NaN" can get into one.
    auto asText = [](const char* v) {
        return [v](const std::string& key) { Brisk::LocalSave::SetString(key, v); };
    };
    // The factory is looked up at the time of the call, so the value comes from the latest start
    // and not from the one that ran when the table was built.
    auto pins = [this] { return double(Factory(1).mCurPinNum()); };
    auto layout = [this] { return double(Factory(1).mLayoutLevel()); };
    auto heroLevel = [this] { return double(Factory(1).mHeros.at(0)->mLevel()); };
    auto heroKey = [this] { return HeroLevelKey(); };
    // Values below the range go to its lower end and values above it to the upper end: layout -1
    // becomes 1 and 99 becomes 8. NaN has no nearer end and becomes 0.
    const Case cases[] = {
        {"pins past int range", fixed("Fac_1_Pin"), asInt(2147483647), pins, 4},
        {"1000 pins on a small board", fixed("Fac_1_Pin"), asInt(1000), pins, 4},
        {"negative pins", fixed("Fac_1_Pin"), asInt(-5), pins, 0},
        {"layout 0", fixed("Fac_1_Layout"), asInt(0), layout, 1},
        {"layout -1", fixed("Fac_1_Layout"), asInt(-1), layout, 1},
        {"layout above the table", fixed("Fac_1_Layout"), asInt(99), layout, 8},
        {"negative summons", fixed("Fac_1_Summon"), asInt(-4),
         [this] { return double(Factory(1).mKeySummonHeroLV.Val()); }, 0},
        {"negative merges", fixed("Fac_1_Merge"), asInt(-2),
         [this] { return double(Factory(1).mKeyMergeTimes.Val()); }, 0},
        {"deputy upgrades past the last", fixed("Fac_1_HeroNum"), asInt(99),
         [this] { return double(Factory(1).mHeroNumUpgradeTimes.Val()); }, 4},
        {"hero level 10^9", heroKey, asInt(1000000000), heroLevel, 1},
        {"hero level -3", heroKey, asInt(-3), heroLevel, 1},
        {"negative balance", fixed("Fac_1_Coin"), asText("-5000"),
         [this] { return Factory(1).mCoinBean->mCoin(); }, 0},
        {"balance NaN", fixed("Fac_1_Coin"), asText("NaN"), [this] { return Factory(1).mCoinBean->mCoin(); },
         0},
        {"negative diamonds", fixed("Global_Diamond"), asText("-1"), [this] { return mData->mDiamond(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SettingsStore::Instance().DeleteAll();  // each case on a fresh first start
        Restart();
        const std::string key = c.key();
        c.store(key);
        // Drops the messages of the clean start, so the warning found below belongs to the bad
        // value.
        mLog.Clear();
        Restart();
        EXPECT_EQ(c.loaded(), c.expected);
        EXPECT_TRUE(mLog.Contains(engine::LogType::Warning, "Saved value " + key + " = ")) << key;
        mLog.Clear();
        // A third start reads what the second one saved. If the clamp had changed only the value
        // in memory, the warning would appear again.
        Restart();
        EXPECT_FALSE(mLog.Contains("Saved value " + key)) << "the clamped value was not written back";
    }
}

// The reported fault: a wrapped pin count and a huge hero level drained or flooded the balance.
TEST_F(SavedRangesTest, ABrokenSaveStillEarnsAFiniteIncome) {
    Brisk::LocalSave::SetInt("Fac_1_Pin", 2147483647);
    Brisk::LocalSave::SetInt(HeroLevelKey(), 1000000000);
    Restart();
    // Starting from zero means that a positive balance at the end was gained during the run.
    SetCoins(0);
    mRegistry->DebugUnlockAndEnter(2);
    // Three seconds of play in steps of 0.1 s.
    for (int i = 0; i < 30; ++i)
        Frame(0.1f);
    const double income = Factory(1).IncomePerSec();
    EXPECT_TRUE(std::isfinite(income));
    EXPECT_GT(income, 0);
    EXPECT_TRUE(std::isfinite(Coins()));
    EXPECT_GT(Coins(), 0);
}

}  // namespace
}  // namespace Kiln::test
