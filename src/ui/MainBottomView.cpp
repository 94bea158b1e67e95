#include "ui/MainBottomView.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/CommonBtn.h"
#include "ui/TzButton.h"

namespace Kiln {

void MainBottomView::LoadFields(const engine::FieldReader& fields) {
    btnNext = fields.ComponentRef<Brisk::TzButton>("btnNext");
    btnPre = fields.ComponentRef<Brisk::TzButton>("btnPre");
    if (engine::GameObject* go = fields.Object("NextRedPoint")) NextRedPoint = &go->transform();
    mBtnUnlock = fields.ComponentRef<engine::Button>("mBtnUnlock");
    mTxtUnlockCost = fields.ComponentRef<engine::Text>("mTxtUnlockCost");
    cBtnPin = fields.ComponentRef<CommonBtn>("cBtnPin");
    cBtnLayout = fields.ComponentRef<CommonBtn>("cBtnLayout");
    cBtnRunner = fields.ComponentRef<CommonBtn>("cBtnRunner");
    cBtnMerge = fields.ComponentRef<CommonBtn>("cBtnMerge");
    btnBallsInfo = fields.ComponentRef<engine::Button>("btnBallsInfo");
}

}  // namespace Kiln
