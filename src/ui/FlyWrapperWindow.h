#pragma once

#include "ui/BaseWindowWrapper.h"

namespace Kiln {

class FlyRewardView;

/// Holds the flying reward for the whole run: opened by the launch and never closed in play. It
/// takes no touches itself, so the world and the main window below stay usable.
class FlyWrapperWindow : public Brisk::BaseWindowWrapper<FlyWrapperWindow> {
public:
    FlyRewardView* flyRewardProxy = nullptr;

    void LoadFields(const engine::FieldReader& fields) override;
    void InitCtrl() override;
    void OnOpen() override;
    void OnClose() override;
    /// Every frame the flying object follows its clock; not through the window manager's update.
    void Update() override;
};

}  // namespace Kiln
