#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Kiln {

class UpgradeInfo;

/// One row of the research window: an item's name, level, progress, price and its two ways up
/// (coins or diamonds; a rewarded video for a common item that cannot be afforded).
class UpgradeView : public engine::Component {
public:
    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::Image* imgOver = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Text* txtFill = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::GameObject* trBtnUnactive = nullptr;
    engine::Text* txtCost = nullptr;
    engine::GameObject* imgLock = nullptr;
    UpgradeInfo* upgradeInfo = nullptr;
    bool canUpgrade = false;
    bool isMax = false;
    int curUpgradeID = -1;
    engine::Button* btnFree = nullptr;
    engine::Text* txtFreeCount = nullptr;

    /// Shows `info` on the row `item` (the controls are found once, on the first call).
    void SetData(engine::GameObject& item, UpgradeInfo* info);
    void Refresh();
    /// Paid: only when the balance pays the price at the moment of the tap.
    void OnUpgradeClick();
    /// One free level for a watched video; a second tap while the video answers asks nothing.
    void OnFreeClick();
    bool WaitingForVideo() const { return mWaitingVideo; }

private:
    void FindControls(engine::GameObject& item);
    void ShowItemTexts();
    void RefreshButtons();

    bool mWaitingVideo = false;
    std::shared_ptr<UpgradeView*> mSelf = std::make_shared<UpgradeView*>(this);
};

}  // namespace Kiln
