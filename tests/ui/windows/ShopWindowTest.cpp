// The shop in a whole game with the shop on: its two groups, prices and time-warp amounts, a
// purchase with exactly the price, too few diamonds, a boost on top of a running buff, no time
// warp at a base income of 0.
#include <gtest/gtest.h>

#include "data/DataMgr.h"
#include "data/refs/RefShop.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "meta/ShopMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/ShopWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

// A constant base income, so time-warp amounts can be computed exactly: 2.5 times the seconds of
// the item.
class FixedIncome : public IModeIncome {
public:
    double IncomeBasePerSec() override { return mIncome; }
    double mIncome = 2.5;
};

class ShopWindowTest : public SmallWindowsTest {
protected:
    // The shop feature is chosen before the base set-up. The income is swapped after it, so the
    // pointer kept for TearDown is the one that set-up left in place.
    void SetUp() override {
        mGame.SetFeatures(*ParseFeatureList("shop"));
        SmallWindowsTest::SetUp();
        mRealIncome = FactoryMgr::Instance().mIModeIncome;
        FactoryMgr::Instance().mIModeIncome = &mIncome;
        Brisk::MsgTipWindow::ClearShownTips();
    }
    // Puts the real income back first, since the fixed one is a member of this fixture and must
    // not be used after it is gone.
    void TearDown() override {
        FactoryMgr::Instance().mIModeIncome = mRealIncome;
        SmallWindowsTest::TearDown();
    }
    ShopWindow& Open() {
        Brisk::WindowMgr::Instance().OpenWindow("ShopWindow");
        Frames(30);
        EXPECT_TRUE(IsOpen("ShopWindow"));
        return *ShopWindow::Instance();
    }
    // Reaches an exact balance by adding the difference, which is negative when the balance has to
    // fall.
    static void SetDiamonds(double value) {
        DataMgr& data = *DataMgr::Instance();
        data.AddDiamond(value - data.mDiamond());
    }
    // Gives an empty string when no tip was shown. SetUp clears the record, so an empty result
    // means none since then.
    static std::string LastTip() {
        const auto& tips = Brisk::MsgTipWindow::ShownTips();
        return tips.empty() ? std::string() : tips.back();
    }
    // Uses at, so an index past the group's items throws instead of reading beyond the list.
    GroupItemView& Item(ShopGroupView& group, std::size_t i) { return *group.viewList.at(i); }

    FixedIncome mIncome;
    IModeIncome* mRealIncome = nullptr;
};

TEST_F(ShopWindowTest, EachGroupShowsItsItemsWithPrices) {
    ShopWindow& window = Open();
    struct Group {
        ShopGroupView* view;
        ItemType type;
    };
    // Both groups run through one body; the item type picks the matching list from the shop and
    // decides which amount is expected.
    for (const Group& g : {Group{window.timeWarpGroup.get(), ItemType::TimeWarp},
                           Group{window.boostGroup.get(), ItemType::Boost}}) {
        const auto& items = ShopMgr::Instance()->GetTypeList(g.type);
        ASSERT_EQ(g.view->viewList.size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const RefShop& row = *items[i].mRefShop;
            GroupItemView& view = Item(*g.view, i);
            EXPECT_TRUE(Shown(view.button));
            EXPECT_EQ(view.txtCost->text(), std::to_string(row.Param));
            // A time warp shows the cash it would pay, its seconds times the income of 2.5, while
            // a boost shows its multiplier.
            if (g.type == ItemType::TimeWarp)
                EXPECT_EQ(view.txtTitle->text(), Brisk::Util::ShortStr(2.5 * row.Value));
            else
                EXPECT_EQ(view.txtMul->text(), "X2");
        }
    }
    // A type number with no items gives an empty list.
    EXPECT_EQ(ShopMgr::Instance()->GetTypeList(static_cast<ItemType>(7)).size(), 0u);
}

TEST_F(ShopWindowTest, ATimeWarpBoughtWithExactlyItsPricePaysItsSecondsOfIncome) {
    ShopWindow& window = Open();
    GroupItemView& warp = Item(*window.timeWarpGroup, 0);
    const RefShop& row = *warp.info->mRefShop;
    // The balance equals the price, so a check that wanted more than the price would refuse this
    // purchase.
    SetDiamonds(row.Param);
    const double before = CoinMgr::Instance()->mCoin();
    warp.button->Press();
    EXPECT_DOUBLE_EQ(DataMgr::Instance()->mDiamond(), 0.0);
    // No frame runs between the two readings, so what the heroes earn does not mix into the
    // payment.
    EXPECT_NEAR(CoinMgr::Instance()->mCoin() - before, 2.5 * row.Value, 1e-6);
    EXPECT_EQ(LastTip(), "Get " + Brisk::Util::ShortStr(2.5 * row.Value) + " Cash!");
}

TEST_F(ShopWindowTest, TooFewDiamondsBuyNothing) {
    ShopWindow& window = Open();
    // The casts to the common base let both groups sit in one list.
    for (ShopGroupView* group : {static_cast<ShopGroupView*>(window.timeWarpGroup.get()),
                                 static_cast<ShopGroupView*>(window.boostGroup.get())}) {
        GroupItemView& item = Item(*group, 0);
        // One diamond below the price, the closest balance that must still be refused.
        SetDiamonds(item.info->mRefShop->Param - 1);
        item.button->Press();
        EXPECT_EQ(LastTip(), "Not much diamonds");
        // Goes past the view straight to the item, which checks the balance again and answers with
        // a tip of its own. Neither way may take diamonds.
        item.info->Unlock();
        EXPECT_EQ(LastTip(), "Diamond Not Enought ");
        EXPECT_DOUBLE_EQ(DataMgr::Instance()->mDiamond(), item.info->mRefShop->Param - 1);
    }
    // No boost was started by the refused purchase either.
    EXPECT_FALSE(DataMgr::Instance()->ProfitOpen());
}

TEST_F(ShopWindowTest, ABoostLengthensARunningBuff) {
    ShopWindow& window = Open();
    DataMgr& data = *DataMgr::Instance();
    // Sixty seconds are already running, so the purchase has to add to them and not replace them.
    data.OpenProfitBuff(60);
    GroupItemView& boost = Item(*window.boostGroup, 0);
    SetDiamonds(1000);
    boost.button->Press();
    // The expected time is 60 plus the item's own seconds. The two seconds of tolerance leave room
    // for time that runs off.
    EXPECT_NEAR(data.QueryProfitMultiTime(), 60.f + boost.info->mRefShop->Value, 2.f);
    EXPECT_DOUBLE_EQ(data.mDiamond(), 1000.0 - boost.info->mRefShop->Param);
}

TEST_F(ShopWindowTest, NoTimeWarpIsOfferedAtABaseIncomeOfZero) {
    // Set before the window opens, so the button is already disabled when it is first checked.
    mIncome.mIncome = 0.0;
    ShopWindow& window = Open();
    GroupItemView& warp = Item(*window.timeWarpGroup, 0);
    EXPECT_FALSE(warp.button->interactable());
    EXPECT_TRUE(Item(*window.boostGroup, 0).button->interactable());
    SetDiamonds(1000);
    // The disabled button would swallow a press, so the view's handler and the item are called
    // directly. Both must refuse without taking diamonds or showing a tip.
    warp.OnClick();
    warp.info->Unlock();
    EXPECT_DOUBLE_EQ(DataMgr::Instance()->mDiamond(), 1000.0);
    EXPECT_EQ(LastTip(), "");
    // The offer comes back with an income.
    mIncome.mIncome = 1.0;
    // The window stays open; the button has to notice the new income by itself within this time.
    mGame.RunSeconds(0.6);
    EXPECT_TRUE(warp.button->interactable());
}

}  // namespace
}  // namespace Kiln::test
