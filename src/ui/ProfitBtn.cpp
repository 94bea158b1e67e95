/*
 * Opens the flying-reward window for the profit reward when clicked, and hides itself whenever the
 * profit multiplier differs from 1.
 */
#include "ui/ProfitBtn.h"

#include "data/DataMgr.h"
#include "economy/MetaSeams.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "ui/TzButton.h"

namespace Kiln {

void ProfitBtn::Start() {
    if (btnMain)
        btnMain->onClick.Connect(
            [] { MetaSeams::OpenFlyRewardWindow(static_cast<int>(FlyRewardType::Profit)); });
}

void ProfitBtn::RefreshView() {
    // An exact compare: 1.0 means no buff, so 2.0 hides the whole object. RefreshView has to be
    // called again after the buff ends for the button to return.
    if (DataMgr::Instance()->QueryProfitMulti() != 1.0) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (btnMain) btnMain->SetInteractable(true);
    if (txtDesc) txtDesc->gameObject().SetActive(false);
    if (txtLeftTime) txtLeftTime->gameObject().SetActive(false);
}

void ProfitBtn::LoadFields(const engine::FieldReader& fields) {
    btnMain = fields.ComponentRef<Brisk::TzButton>("btnMain");
    txtDesc = fields.ComponentRef<engine::Text>("txtDesc");
    txtLeftTime = fields.ComponentRef<engine::Text>("txtLeftTime");
}

}  // namespace Kiln
