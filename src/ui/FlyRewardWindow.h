#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "economy/MetaSeams.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UiHeroModel.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Kiln {

/// The offer behind a flying reward or a fly button: watch a video for the reward, or decline and
/// keep the offer as a fly button for a while.
class FlyRewardWindow : public Brisk::BaseWindowWrapper<FlyRewardWindow> {
public:
    engine::Transform* bg = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Transform* mContainerOfHeroModel = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtReward = nullptr;
    engine::Button* btnSumit = nullptr;
    /// Icon tints per kind, authored on the template.
    glm::vec4 Sprite_FLY_Coin{1.f}, Sprite_FLY_AutoCollect{1.f}, Sprite_FLY_Boost{1.f},
        Sprite_FLY_AddRunner{1.f}, Sprite_FLY_profit{1.f};
    /// Only the auto-collect texts are shown as written; the other kinds show terms.
    std::string AutoCollectTitle = "Auto Collect";
    std::string AutoCollectDesc = "Auto Collect";
    FlyRewardType curRewardType = FlyRewardType::Coin;
    /// Cash of a Coin offer, drawn at every opening.
    double reward = 0.0;

    /// Fills the window for `type` and opens it.
    void OpenWindow(FlyRewardType type);

    void LoadFields(const engine::FieldReader& fields) override;
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override;

    void OnCloseClick();
    void OnAdClick();
    void SuccessAD();

private:
    void FillTexts(FlyRewardType type);
    glm::vec4 IconOf(FlyRewardType type) const;
    void GrantReward();
    /// The highest hero turning where the icon would be; false when there is none to show.
    bool ShowHeroModel();
    void HideHeroModel();

    UiHooks mHooks;
    UiHeroModel mHeroModel;
};

}  // namespace Kiln
