#include "ui/TopBuffView.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"

namespace Kiln {

void TopBuffView::RefreshView(float leftTime, float maxTime) {
    Brisk::Util::SetText(txtLeftTime, Brisk::Util::GetTimeDesc(leftTime, true));
    if (imgProgress) imgProgress->fillAmount = maxTime > 0.f ? leftTime / maxTime : 0.f;
}

void TopBuffView::LoadFields(const engine::FieldReader& fields) {
    imgProgress = fields.ComponentRef<engine::Image>("imgProgress");
    // The bar is a fill; a template cannot say so, as its "type" key names the component.
    if (imgProgress) imgProgress->type = engine::ImageType::Filled;
    txtLeftTime = fields.ComponentRef<engine::Text>("txtLeftTime");
}

}  // namespace Kiln
