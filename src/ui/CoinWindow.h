#pragma once

#include <memory>

#include "framework/messages/LogicEvents.h"
#include "framework/timing/CountDown.h"
#include "ui/BaseWindowWrapper.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct TextureImage;
}  // namespace engine

namespace Kiln {

/// The coin and diamond counters over every window, with the icon flights that land on them.
/// Opened at start-up while diamonds are on.
class CoinWindow : public Brisk::BaseWindowWrapper<CoinWindow> {
public:
    const engine::TextureImage* Sprite_Coin = nullptr;
    const engine::TextureImage* Sprite_Diamond = nullptr;
    engine::Image* mImgCoin = nullptr;
    engine::Text* mTxtCoin = nullptr;
    engine::GameObject* mGoDiamond = nullptr;
    engine::Image* mImgDiamond = nullptr;
    engine::Text* mTxtDiamond = nullptr;

    void LoadFields(const engine::FieldReader& fields) override;
    void InitCtrl() override;
    void OnPreOpen() override;
    void LogicUpdate() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Refresh();
    void OnCoinFly(const Brisk::LGCoinFly& event);
    /// Flies at most kMaxFlyIcons icons looking like `target` from `start` to it.
    void ShowFlyEffect(const glm::vec3& start, int count, engine::Image* target);

private:
    void OnCoinChange(const Brisk::LGCoinOptChange&) { Refresh(); }
    void OnDiamondChange(const Brisk::LGDiamondChange&) { Refresh(); }

    std::unique_ptr<Brisk::CountDown> mRefresh;
};

}  // namespace Kiln
