#pragma once

#include <memory>

#include "data/RefEnums.h"
#include "engine/routine/Routine.h"
#include "framework/messages/BroadcastCallBack.h"
#include "framework/messages/LogicEvents.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
}

namespace Kiln {

class UpgradePanelProxy;

/// The research window: a tab of common items (coins, this factory) and a tab of epic items
/// (diamonds, every factory). It follows level, diamond and coin changes while open.
class UpgradeWindow : public Brisk::BaseWindowWrapper<UpgradeWindow> {
public:
    engine::Button* btnClose = nullptr;
    std::unique_ptr<UpgradePanelProxy> common;
    std::unique_ptr<UpgradePanelProxy> epic;
    UpgradeType upgradeType = UpgradeType::Common;

    UpgradeWindow();
    ~UpgradeWindow() override;

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void ChangeUpgradeType(UpgradeType type);
    /// Every row in view shows the model's current state.
    void RefreshRows();

private:
    void UpgradeRefresh(const Brisk::BroadcastArgs& args);
    void OnCoinChange(const Brisk::LGCoinChange& evt);
    void Unsubscribe();
    engine::Routine ScrollToTopNextFrame();

    UiHooks mHooks;
    engine::Signal<>::Token mDiamondToken = 0;
    bool mSubscribed = false;
};

}  // namespace Kiln
