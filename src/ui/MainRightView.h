#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine
namespace Brisk {
class TzButton;
}

namespace Kiln {

class LeftTimeBtn;

/// The main window's right-hand column: settings, the flying-reward shortcuts and the entry to the
/// deputy area (btnDeputy, which carries the stored-laps count txtHeroNum). Wiring only.
class MainRightView : public engine::Component {
public:
    Brisk::TzButton* btnNoAD = nullptr;
    Brisk::TzButton* btnSetting = nullptr;
    LeftTimeBtn* btnAddHero = nullptr;
    engine::Transform* mContainerOfHeroModel = nullptr;
    LeftTimeBtn* btnBoost = nullptr;
    LeftTimeBtn* btnCoins = nullptr;
    LeftTimeBtn* btnProfit = nullptr;
    engine::Button* btnEnterExtra = nullptr;
    engine::Text* txtHeroNum = nullptr;
    engine::Button* btnDeputy = nullptr;

    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Kiln
