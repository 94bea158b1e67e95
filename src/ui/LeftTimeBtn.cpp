/*
 * Shows or hides a timed button by its remaining seconds and writes the formatted time into its
 * label.
 */
#include "ui/LeftTimeBtn.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "ui/TzButton.h"

namespace Kiln {

void LeftTimeBtn::SetLeftTime(float secs) {
    if (secs == 0.f) {
        gameObject().SetActive(false);
        return;
    }
    // The object is switched on again here, because an earlier call with 0 may have left it
    // inactive.
    gameObject().SetActive(true);
    Brisk::Util::SetText(txtLeftTime, Brisk::Util::GetTimeDesc(secs, true));
}

void LeftTimeBtn::LoadFields(const engine::FieldReader& fields) {
    btnMain = fields.ComponentRef<Brisk::TzButton>("btnMain");
    txtLeftTime = fields.ComponentRef<engine::Text>("txtLeftTime");
}

}  // namespace Kiln
