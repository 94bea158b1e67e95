/*
 * Loads the fields of the ad-pay base first, then adds references to two description texts.
 */
#include "ui/CommonBtn.h"

namespace Kiln {

void CommonBtn::LoadFields(const engine::FieldReader& fields) {
    AdPayBtn<Brisk::TzButton>::LoadFields(fields);
    txtDesc = fields.ComponentRef<engine::Text>("txtDesc");
    txtSubDesc = fields.ComponentRef<engine::Text>("txtSubDesc");
}

}  // namespace Kiln
