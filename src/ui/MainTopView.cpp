#include "ui/MainTopView.h"

#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/TopBuffView.h"

namespace Kiln {

void MainTopView::LoadFields(const engine::FieldReader& fields) {
    mCoinIcon = fields.ComponentRef<engine::Image>("mCoinIcon");
    mCoinTxt = fields.ComponentRef<engine::Text>("mCoinTxt");
    if (engine::GameObject* go = fields.Object("txtIncomePerSec")) txtIncomePerSec = &go->transform();
    for (int j = 0; j < kIncomeSlots; ++j) {
        const std::string index = "[" + std::to_string(j) + "]";
        IncomePerSecTxtList[j] = fields.ComponentRef<engine::Text>("IncomePerSecTxtList" + index);
        IncomePerSecImgList[j] = fields.ComponentRef<engine::Image>("IncomePerSecImgList" + index);
    }
    mSpeedTopBuffView = fields.ComponentRef<TopBuffView>("mSpeedTopBuffView");
    mProfitTopBuffView = fields.ComponentRef<TopBuffView>("mProfitTopBuffView");
}

}  // namespace Kiln
