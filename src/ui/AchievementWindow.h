#pragma once

#include <vector>

#include "data/RefEnums.h"
#include "engine/routine/Routine.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace Brisk {
class CustomScrollRectIndex;
class ScrollRectEx;
}  // namespace Brisk

namespace Kiln {

class AchievementData;

/// The achievements of the factory on screen in a recycling list, and the panel that confirms a
/// collected one.
class AchievementWindow : public Brisk::BaseWindowWrapper<AchievementWindow> {
public:
    static constexpr const char* kClosePath = "Root/BG/btnClose";
    static constexpr const char* kScrollPath = "Root/BG/achievementBg/Scroll";
    static constexpr const char* kCompletePath = "Root/Complete";
    static constexpr const char* kTipPath = "Root/Complete/txtTip";
    static constexpr const char* kOKPath = "Root/Complete/btnOK";
    /// Seconds between two refreshes of the shown rows while balls keep scoring.
    static constexpr float kRefreshSeconds = 0.5f;

    engine::Button* btnClose = nullptr;
    Brisk::ScrollRectEx* circularScroll = nullptr;
    std::vector<AchievementData*> dataList;
    engine::GameObject* completePanel = nullptr;
    engine::Text* txtTip = nullptr;
    engine::Button* btnOK = nullptr;
    engine::ScrollRect* SR = nullptr;

    /// The side-panel button (with the completable count as its red point).
    static void AddPanelEntry();

    void InitCtrl() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LogicUpdate() override;

    /// Fills a list cell; `index` counts from 0, as the list does.
    void ScrollCallBack(engine::GameObject& item, int index);
    void ShowComplete(FactoryType type, float profit);
    void OnOKClick();

private:
    engine::Routine ScrollToTop();

    UiHooks mHooks;
    float mRefreshTimer = 0.f;
};

}  // namespace Kiln
