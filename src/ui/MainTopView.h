#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Kiln {

class TopBuffView;

/// The main window's top panel: the coin balance, the income strip of the neighbouring factories
/// and the two buff timers. Wiring only; the window fills it.
class MainTopView : public engine::Component {
public:
    static constexpr int kIncomeSlots = 5;

    engine::Image* mCoinIcon = nullptr;
    engine::Text* mCoinTxt = nullptr;
    /// The diamond balance beside the coins, shown only while diamonds are on.
    engine::GameObject* mDiamondBar = nullptr;
    engine::Text* mDiamondTxt = nullptr;
    engine::Transform* txtIncomePerSec = nullptr;
    std::array<engine::Text*, kIncomeSlots> IncomePerSecTxtList{};
    std::array<engine::Image*, kIncomeSlots> IncomePerSecImgList{};
    TopBuffView* mSpeedTopBuffView = nullptr;
    TopBuffView* mProfitTopBuffView = nullptr;

    /// Slots are authored as "IncomePerSecTxtList[0]" .. "[4]" and "IncomePerSecImgList[0]" ..
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Kiln
