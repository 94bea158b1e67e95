#pragma once

#include <vector>

#include "framework/messages/BroadcastCallBack.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Transform;
struct Template;
}  // namespace engine

namespace Kiln {

class MissionItemView;

/// The mission slots, one row each. While a paid row slides out the list and the close button
/// wait for it.
class MissionWindow : public Brisk::BaseWindowWrapper<MissionWindow> {
public:
    static constexpr const char* kClosePath = "Root/BG/btnClose";
    static constexpr const char* kListPath = "Root/BG/List";
    static constexpr const char* kRowTemplate = "UI/MissionItem";
    /// Row pitch down the list, canvas units.
    static constexpr float kRowStep = 140.f;

    bool inAnim = false;
    engine::Button* btnClose = nullptr;
    const engine::Template* mViewTemplate = nullptr;
    engine::Transform* mViewParent = nullptr;
    std::vector<MissionItemView*> mViewList;

    /// The side-panel button (with the completable count as its red point).
    static void AddPanelEntry();

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshList();
    void CheckAnim();
    void OnCloseClick();

private:
    void OnValueChange(const Brisk::BroadcastArgs& args);
    void OnMissionComplete(const Brisk::BroadcastArgs& args);
    MissionItemView* RowAt(int index);

    UiHooks mHooks;
};

}  // namespace Kiln
