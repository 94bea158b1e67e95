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

class CommonBtn;

/// The main window's bottom panel: factory navigation, the unlock of the next factory and the four
/// upgrade buttons.
class MainBottomView : public engine::Component {
public:
    /// Distance between the centres of two neighbouring upgrade buttons, canvas units.
    float mRowSpacing = 172.f;

    Brisk::TzButton* btnNext = nullptr;
    Brisk::TzButton* btnPre = nullptr;
    engine::Transform* NextRedPoint = nullptr;
    engine::Button* mBtnUnlock = nullptr;
    engine::Text* mTxtUnlockCost = nullptr;
    CommonBtn* cBtnPin = nullptr;
    CommonBtn* cBtnLayout = nullptr;
    CommonBtn* cBtnRunner = nullptr;
    CommonBtn* cBtnMerge = nullptr;
    engine::Button* btnBallsInfo = nullptr;

    void LoadFields(const engine::FieldReader& fields) override;
    /// Spaces the shown upgrade buttons evenly about the panel's centre, so hiding one (merge,
    /// while nothing can merge) never leaves the row lopsided.
    void CentreUpgradeRow();
};

}  // namespace Kiln
