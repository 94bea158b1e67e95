#include <string>

#include "data/DataMgr.h"
#include "data/FeatureSwitches.h"
#include "economy/CoinMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScrollRectEx.h"
#include "platform/PlatformManager.h"
#include "ui/UpgradePanelProxy.h"
#include "ui/UpgradeView.h"
#include "ui/UpgradeWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

/// The game with upgrades on and the research window open on factory 1's common items.
class UpgradeWindowTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        mGame.SetFeatures(*ParseFeatureList("upgrade"));
        SmallWindowsTest::SetUp();
        Brisk::WindowMgr::Instance().OpenWindow("UpgradeWindow");
        Frames(30);
        window = UpgradeWindow::Instance();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->common, nullptr);
        ASSERT_NE(window->epic, nullptr);
    }
    static void SetCoins(double coins) { CoinMgr::Instance()->mCoinBean()->ForceSetCoin(coins); }
    static UpgradeInfo& Item(UpgradeType type, std::size_t i) {
        return *UpgradeMgr::Instance()->upgradeDic[type][i];
    }
    /// The row of the tab showing `info`, or nullptr.
    UpgradeView* RowOf(const UpgradeInfo& info) const {
        for (UpgradePanelProxy* tab : {window->common.get(), window->epic.get()})
            for (UpgradeView* view : tab->viewList)
                if (view->upgradeInfo == &info) return view;
        return nullptr;
    }
    static std::string TextOf(const engine::Text* t) { return t ? t->text() : "<none>"; }
    static bool ShownInWindow(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

    UpgradeWindow* window = nullptr;
};

TEST_F(UpgradeWindowTest, OpensOnTheCommonTabWithOneRowPerItemOfTheFactory) {
    EXPECT_TRUE(window->common->ItemGO->activeSelf());
    EXPECT_FALSE(window->epic->ItemGO->activeSelf());
    EXPECT_EQ(window->common->infoList.size(), 2u);
    EXPECT_EQ(window->epic->infoList.size(), 3u);
    UpgradeView* research = RowOf(Item(UpgradeType::Common, 0));
    ASSERT_NE(research, nullptr);
    EXPECT_EQ(TextOf(research->txtName), "Research");
    EXPECT_EQ(TextOf(research->txtDesc), "Research costs -3%");
    EXPECT_EQ(TextOf(research->txtLv), "LV 0");
    EXPECT_EQ(TextOf(research->txtFill), "");
    window->epic->btnTitle->Press();
    EXPECT_TRUE(window->epic->ItemGO->activeSelf());
    EXPECT_FALSE(window->common->ItemGO->activeSelf());
}

}  // namespace
}  // namespace Kiln::test
