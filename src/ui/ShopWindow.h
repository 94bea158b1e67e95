#pragma once

#include <memory>

#include "framework/messages/LogicEvents.h"
#include "framework/timing/CountDown.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ShopGroupView.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Kiln {

/// The shop: time warps and boosts for diamonds.
class ShopWindow : public Brisk::BaseWindowWrapper<ShopWindow> {
public:
    engine::Button* btnClose = nullptr;
    engine::GameObject* timeWarpGO = nullptr;
    engine::GameObject* boostGO = nullptr;
    std::unique_ptr<TimeWarpGroup> timeWarpGroup;
    std::unique_ptr<BoostGroup> boostGroup;

    void LoadFields(const engine::FieldReader& fields) override;
    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void LogicUpdate() override;
    void InitMsg() override;
    void ClearMsg() override;
    void RefreshList();
    void OnCloseClick();

private:
    void OnDiamondChange(const Brisk::LGDiamondChange&) { RefreshList(); }

    UiHooks mHooks;
    /// The time warps pay seconds of a base income that keeps changing.
    std::unique_ptr<Brisk::CountDown> mRefresh;
};

}  // namespace Kiln
