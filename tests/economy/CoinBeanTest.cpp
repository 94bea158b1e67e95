/*
 * Checks a coin balance that keeps itself in the settings store under its key, next to a total of
 * what was earned. AddCoin announces a change at once as LGCoinChange, while LogicUpdate sends
 * LGCoinOptChange at a limited rate for displays. The fixture records both messages and moves the
 * clock by hand, so the timing is exact. Values that are not a number must never reach the
 * balance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "economy/CoinBean.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "framework/keys/LocalSave.h"
#include "framework/messages/EventManager.h"

namespace Kiln {
namespace {

class CoinBeanTest : public ::testing::Test {
protected:
    // A bean reads its balance from the store when it is built, so a value left by another test
    // would change its start. The listeners are added after Clear, which would remove them.
    void SetUp() override {
        engine::Time::Reset();
        engine::SettingsStore::Instance().DeleteAll();
        Brisk::EventManager::Clear();
        mChangeListener = Brisk::EventManager::AddListener<Brisk::LGCoinChange>(
            [this](const Brisk::LGCoinChange& e) { mChanges.push_back(e); });
        mOptListener = Brisk::EventManager::AddListener<Brisk::LGCoinOptChange>(
            [this](const Brisk::LGCoinOptChange&) { ++mOptChanges; });
    }
    void TearDown() override {
        Brisk::EventManager::Clear();
        engine::SettingsStore::Instance().DeleteAll();
    }
    // The clock moves before the update, so LogicUpdate already sees the time at the end of this
    // frame.
    void Frame(CoinBean& bean, float dt) {
        engine::Time::Advance(dt);
        bean.LogicUpdate();
    }

    engine::LogCapture mLog;
    std::vector<Brisk::LGCoinChange> mChanges;
    int mOptChanges = 0;
    // The handles are kept as members so that the listeners last as long as the test.
    Brisk::EventManager::Listener<Brisk::LGCoinChange> mChangeListener;
    Brisk::EventManager::Listener<Brisk::LGCoinOptChange> mOptListener;
};

TEST_F(CoinBeanTest, EarningRaisesTheTotalSpendingDoesNot) {
    CoinBean bean("Fac_1_Coin", 0);
    bean.AddCoin(500);
    bean.AddCoin(-120);
    EXPECT_DOUBLE_EQ(bean.mCoin(), 380);
    EXPECT_DOUBLE_EQ(bean.mTotalCoin(), 500);
    ASSERT_EQ(mChanges.size(), 2u);
    EXPECT_DOUBLE_EQ(mChanges[1].mNewVal, 380);
    EXPECT_DOUBLE_EQ(mChanges[1].mOldVal, 500);
    EXPECT_DOUBLE_EQ(mChanges[1].mChangeVal, -120);

    // Setting the balance by force also sets the total, even downwards from 500 to 42, unlike
    // spending. The message still carries the difference, 42 - 380 = -338.
    bean.ForceSetCoin(42);
    EXPECT_DOUBLE_EQ(bean.mTotalCoin(), 42);
    EXPECT_DOUBLE_EQ(mChanges.back().mChangeVal, 42 - 380);

    // Both values are in the save under the balance key and its "_Total" twin.
    CoinBean again("Fac_1_Coin", 0);
    EXPECT_DOUBLE_EQ(again.mCoin(), 42);
    EXPECT_DOUBLE_EQ(again.mTotalCoin(), 42);
    EXPECT_TRUE(engine::SettingsStore::Instance().HasKey("Fac_1_Coin_Total"));
}

TEST_F(CoinBeanTest, DisplaysHearAtMostEveryFifthOfASecond) {
    CoinBean bean("Global_Coin", 0);
    // Twenty frames of 0.06 s with three earnings each: 60 changes, a display notice every 4th frame.
    for (int frame = 0; frame < 20; ++frame) {
        for (int hit = 0; hit < 3; ++hit)
            bean.AddCoin(1);
        Frame(bean, 0.06f);
    }
    // Nothing is held back here: 20 frames with 3 earnings send 60 messages.
    EXPECT_EQ(mChanges.size(), 60u);
    // Three frames make 0.18 s, still under a fifth of a second, and the fourth makes 0.24 s, so
    // 20 frames give 20 / 4 = 5 notices.
    EXPECT_EQ(mOptChanges, 5);
    // Quiet frames announce nothing.
    for (int frame = 0; frame < 20; ++frame)
        Frame(bean, 0.06f);
    EXPECT_EQ(mOptChanges, 5);
}

TEST_F(CoinBeanTest, ABalanceNeverBecomesNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    CoinBean bean("Fac_40_Coin", 0);
    bean.AddCoin(std::nan(""));
    EXPECT_EQ(bean.mCoin(), 0);
    bean.AddCoin(inf);
    // Infinity minus infinity is NaN, so this payment is refused and the balance stays infinite.
    bean.AddCoin(-inf);  // an infinite price paid from an infinite balance
    EXPECT_EQ(bean.mCoin(), inf);
    bean.ForceSetCoin(std::nan(""));
    EXPECT_EQ(bean.mCoin(), inf);
    // Only the infinite earning counted as a change; the three refused calls send no message.
    EXPECT_EQ(mChanges.size(), 1u);

    // A save written before the guard may hold NaN: it reads back as the default.
    engine::SettingsStore::Instance().SetString("Fac_41_Coin", "NaN");
    CoinBean repaired("Fac_41_Coin", 0);
    EXPECT_EQ(repaired.mCoin(), 0);
    // The default passed here is -1, so reading 0 proves that the repaired value was written back
    // to the store and not just used in memory.
    EXPECT_EQ(Brisk::LocalSave::GetDouble("Fac_41_Coin", -1), 0);
}

}  // namespace
}  // namespace Kiln
