/*
 * Looks up the right-hand column's buttons, texts and model container by field name and stores the
 * pointers for the window to use.
 */
#include "ui/MainRightView.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/LeftTimeBtn.h"
#include "ui/TzButton.h"

namespace Kiln {

void MainRightView::LoadFields(const engine::FieldReader& fields) {
    btnNoAD = fields.ComponentRef<Brisk::TzButton>("btnNoAD");
    btnSetting = fields.ComponentRef<Brisk::TzButton>("btnSetting");
    btnAddHero = fields.ComponentRef<LeftTimeBtn>("btnAddHero");
    // Only the transform is kept, and it stays null when the layout has no such object. The
    // LeftTimeBtn fields are views whose clickable part is their own btnMain.
    if (engine::GameObject* go = fields.Object("mContainerOfHeroModel"))
        mContainerOfHeroModel = &go->transform();
    btnBoost = fields.ComponentRef<LeftTimeBtn>("btnBoost");
    btnCoins = fields.ComponentRef<LeftTimeBtn>("btnCoins");
    btnProfit = fields.ComponentRef<LeftTimeBtn>("btnProfit");
    btnEnterExtra = fields.ComponentRef<engine::Button>("btnEnterExtra");
    txtHeroNum = fields.ComponentRef<engine::Text>("txtHeroNum");
    btnDeputy = fields.ComponentRef<engine::Button>("btnDeputy");
}

}  // namespace Kiln
