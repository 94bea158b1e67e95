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
/// upgrade buttons. Wiring only.
class MainBottomView : public engine::Component {
public:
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
};

}  // namespace Kiln
