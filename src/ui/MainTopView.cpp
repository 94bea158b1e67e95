/*
 * Looks up the top panel's icons, texts and buff views by field name, including the paired lists
 * of the income strip.
 */
#include "ui/MainTopView.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/TopBuffView.h"

namespace Kiln {

void MainTopView::LoadFields(const engine::FieldReader& fields) {
    mCoinIcon = fields.ComponentRef<engine::Image>("mCoinIcon");
    mCoinTxt = fields.ComponentRef<engine::Text>("mCoinTxt");
    mDiamondBar = fields.Object("mDiamondBar");
    mDiamondTxt = fields.ComponentRef<engine::Text>("mDiamondTxt");
    if (engine::GameObject* go = fields.Object("txtIncomePerSec")) txtIncomePerSec = &go->transform();
    // The brackets are part of the field name. Raising kIncomeSlots without adding names here and
    // in kImages leaves null entries at the end, which the loop would then pass to the reader.
    static constexpr const char* kTexts[kIncomeSlots] = {"IncomePerSecTxtList[0]", "IncomePerSecTxtList[1]",
                                                         "IncomePerSecTxtList[2]", "IncomePerSecTxtList[3]",
                                                         "IncomePerSecTxtList[4]"};
    static constexpr const char* kImages[kIncomeSlots] = {"IncomePerSecImgList[0]", "IncomePerSecImgList[1]",
                                                          "IncomePerSecImgList[2]", "IncomePerSecImgList[3]",
                                                          "IncomePerSecImgList[4]"};
    // One index fills both arrays, so text j and image j belong to the same slot.
    for (int j = 0; j < kIncomeSlots; ++j) {
        IncomePerSecTxtList[j] = fields.ComponentRef<engine::Text>(kTexts[j]);
        IncomePerSecImgList[j] = fields.ComponentRef<engine::Image>(kImages[j]);
    }
    mSpeedTopBuffView = fields.ComponentRef<TopBuffView>("mSpeedTopBuffView");
    mProfitTopBuffView = fields.ComponentRef<TopBuffView>("mProfitTopBuffView");
}

}  // namespace Kiln
