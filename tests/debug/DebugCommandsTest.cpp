// The debug commands through a whole headless game: the registry as the launch fills it, each
// command's effect on the model, and the rule that only a development run binds hot keys.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "debug/DebugMgr.h"
#include "engine/input/Input.h"
#include "fixtures/GameHarness.h"
#include "framework/util/Util.h"
#include "ui/HeroSelectWindow.h"
#include "ui/ModelShowView.h"

namespace Kiln::test {
namespace {

using engine::KeyCode;

// Each test starts its own headless game and reaches the commands by label, as the debug menu
// does. The helpers fetch the managers again on each call and keep no pointers, which matters once
// a command switches to another factory.
class DebugCommandsTest : public ::testing::Test {
protected:
    // The registry is filled during the launch and the model is set up on the way to ready, so no
    // command may run before both steps are done.
    void SetUp() override {
        game.Launch();
        game.RunUntilReady();
        ASSERT_TRUE(game.launch()->mIsIninted());
    }
    // Input is static, so injected keys and its link to this game's engine would otherwise reach
    // the next test.
    void TearDown() override { engine::Input::Reset(); }
    Brisk::DebugMgr& debug() { return *Brisk::DebugMgr::Instance(); }
    // Looks up the factory in play at the time of the call. After a change of world it returns a
    // different object, so a reference kept from before would show the old factory.
    FactoryInfo& fac() { return *FactoryDataMgr::Instance()->CurFactoryInfo(); }
    double coins() { return CoinMgr::Instance()->mCoin(); }
    // The effects are checked in the same frame: hits would add coins in the next one.
    void Run(const char* label) { ASSERT_TRUE(debug().RunCommand(label)) << label; }

    GameHarness game;
};

TEST_F(DebugCommandsTest, TheRegistryHoldsTheSetUpGameAndFrameworkEntriesInOrder) {
    struct Entry {
        const char* label;
        KeyCode key;
    };
    // Order counts as well as content, because the loop compares by position. "60FPS" stands at
    // both ends of the list, so a label is not a unique key of the registry.
    const Entry expected[] = {
        {"60FPS", KeyCode::None},      {"升级size-Z", KeyCode::Z},  {"召唤-X", KeyCode::X},
        {"合成-C", KeyCode::C},        {"得分点-P", KeyCode::P},    {"满级全部-V", KeyCode::V},
        {"加满得分点", KeyCode::None}, {"下一世界-F", KeyCode::F},  {"无限的球-E", KeyCode::E},
        {"金钱归零", KeyCode::None},   {"离线窗口", KeyCode::None}, {"插屏窗口", KeyCode::None},
        {"选球窗口", KeyCode::None},   {"清除", KeyCode::None},     {"二小时-A", KeyCode::A},
        {"加钱-Q", KeyCode::Q},        {"飞行-T", KeyCode::T},      {"飞行加速", KeyCode::None},
        {"飞行收益", KeyCode::None},   {"飞行Hero", KeyCode::None}, {"飞行金币", KeyCode::None},
        {"Rate-I", KeyCode::I},        {"60FPS", KeyCode::None},
    };
    const auto& menus = debug()._menus;
    // The sizes must agree before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(menus.size(), std::size(expected));
    for (std::size_t i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i].label, expected[i].label) << i;
        EXPECT_EQ(menus[i].key, expected[i].key) << expected[i].label;
    }
    // An unknown label is reported by the return value; Run relies on this to fail a test whose
    // label is misspelt.
    EXPECT_FALSE(debug().RunCommand("no such command"));
}

TEST_F(DebugCommandsTest, EachCommandChangesTheModelAsItsLabelSays) {
    struct Case {
        const char* label;
        std::function<void()> before;
        std::function<void()> check;
    };
    // Shared between the two halves of a case: "before" stores the value and "check" compares with
    // it after the command.
    double was = 0;
    int count = 0;
    // The cases run in this order on one game, and their effects add up. The steps that raise a
    // number by one come before the commands that fill it, since a full layout or pin count leaves
    // no room for one more. The change of world is last because fac() then returns another
    // factory.
    const Case cases[] = {
        {"二小时-A", [&] { was = coins(); },
         [&] {
             // Two hours are 7200 seconds of base income. The tolerance grows with the balance,
             // because a difference of two large doubles loses its small digits.
             EXPECT_NEAR(coins() - was, FactoryMgr::Instance().IncomeBasePerSec() * 7200.0, 1e-6 * coins());
         }},
        {"升级size-Z", [&] { count = fac().mLayoutLevel(); },
         [&] { EXPECT_EQ(fac().mLayoutLevel(), count + 1); }},
        {"召唤-X", [&] { count = fac().mHeroNum(); }, [&] { EXPECT_EQ(fac().mHeroNum(), count + 1); }},
        {"得分点-P", [&] { count = fac().mCurPinNum(); }, [&] { EXPECT_EQ(fac().mCurPinNum(), count + 1); }},
        {"合成-C",
         [&] {
             // A merge needs suitable heroes, so more are summoned until one is possible. The
             // ASSERT leaves only this lambda, but it also ends the loop when a summon fails. The
             // count is taken after the loop, so the summoned heroes are included, and the merge
             // must leave two fewer: 9 would become 7.
             while (fac().CheckMergeHeroNum() == 0)
                 ASSERT_TRUE(debug().RunCommand("召唤-X"));
             count = fac().mHeroNum();
         },
         [&] { EXPECT_EQ(fac().mHeroNum(), count - 2); }},
        {"满级全部-V", [] {},
         [&] {
             EXPECT_TRUE(fac().IsMaxLayoutLevel());
             EXPECT_EQ(fac().mHeroNum(), fac().mHeroMaxNum());
         }},
        {"加满得分点", [] {}, [&] { EXPECT_TRUE(fac().mIsMaxPin()); }},
        {"无限的球-E", [] {}, [&] { EXPECT_TRUE(fac().DebugInfiniteHeroNum); }},
        {"金钱归零", [] {}, [&] { EXPECT_EQ(coins(), 0.0); }},
        {"飞行加速", [] {}, [] { EXPECT_TRUE(DataMgr::Instance()->BoostOpen); }},
        {"飞行收益", [] {}, [] { EXPECT_TRUE(DataMgr::Instance()->ProfitOpen()); }},
        {"Rate-I", [] {},
         [] {
             EXPECT_EQ(engine::SettingsStore::Instance().GetInt("RateMgr_IsShowRateWindow"), 1);
             EXPECT_TRUE(Brisk::WindowMgr::Instance().IsOpen("RateWindow"));
         }},
        {"选球窗口", [] {},
         [] {
             EXPECT_TRUE(Brisk::WindowMgr::Instance().IsOpen("HeroSelectWindow"));
             // The window must have its models in the frame in which it opens, as no frame runs
             // between the command and this check.
             for (const Kiln::ModelShowView* view : Kiln::HeroSelectWindow::Instance()->mModelShowViews)
                 EXPECT_NE(view->mModel, nullptr);
         }},
        {"下一世界-F", [] {},
         [] {
             EXPECT_EQ(FactoryDataMgr::Instance()->CurFacID(), 2);
             EXPECT_TRUE(FactoryDataMgr::Instance()->FactoryOfID(2)->IsUnlock());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.before();
        Run(c.label);
        c.check();
        // Frames run only after the check. They may change coins and heroes, which does no harm
        // because the next case takes its own starting value.
        game.RunSeconds(0.2);
    }
}

TEST_F(DebugCommandsTest, RichCoinsStayFiniteAndReadable) {
    Run("加钱-Q");
    EXPECT_TRUE(std::isfinite(coins()));
    // A balance this large is meant to strain the formatting below; it must still be finite, since
    // infinity would also pass the comparison.
    EXPECT_GE(coins(), 1e96);
    const std::string text = Brisk::Util::ShortStr(coins());
    EXPECT_LE(text.size(), 8u) << text;
    // The search stops at either character, so the text may contain neither "e" nor "+", the signs
    // of scientific notation.
    EXPECT_EQ(text.find_first_of("e+"), std::string::npos) << text;
}

TEST_F(DebugCommandsTest, HotKeysActOnlyInADevelopmentRun) {
    engine::Input::Reset();
    // Injected keys reach the game through Input, so it is tied to this engine before the first
    // press.
    engine::Input::Install(game.engine());
    const int level = fac().mLayoutLevel();
    // The key is held over some frames and then released over some more. The release matters:
    // without it the second press would not be a new key-down.
    auto pressZ = [this] {
        engine::Input::InjectKeyDown(KeyCode::Z);
        game.RunSeconds(0.05);
        engine::Input::InjectKeyUp(KeyCode::Z);
        game.RunSeconds(0.05);
    };
    pressZ();
    EXPECT_EQ(fac().mLayoutLevel(), level) << "a release run binds no key";
    // The same running game takes the switch, so the keys must start to work without a new launch.
    // One press raises the level by exactly one, even though the key is held for a while.
    Brisk::DebugMgr::SetDebug(true);
    pressZ();
    EXPECT_EQ(fac().mLayoutLevel(), level + 1);
}

}  // namespace
}  // namespace Kiln::test
