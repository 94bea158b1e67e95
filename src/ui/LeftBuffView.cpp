/*
 * Binds one text field and writes a remaining time into it as a readable duration.
 */
#include "ui/LeftBuffView.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"

namespace Kiln {

// Formats with the same call as LeftTimeBtn, but never hides itself at zero.
void LeftBuffView::RefreshView(float leftTime) {
    Brisk::Util::SetText(txtLeftTime, Brisk::Util::GetTimeDesc(leftTime, true));
}

void LeftBuffView::LoadFields(const engine::FieldReader& fields) {
    txtLeftTime = fields.ComponentRef<engine::Text>("txtLeftTime");
}

}  // namespace Kiln
