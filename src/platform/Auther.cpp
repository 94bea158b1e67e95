/*
 * Fills two optional text labels with the author name and number from the platform configuration
 * when the component awakes.
 */
#include "platform/Auther.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "platform/PlatformConfig.h"

namespace Brisk {

void Auther::LoadFields(const engine::FieldReader& fields) {
    auther = fields.ComponentRef<engine::Text>("auther");
    auther_number = fields.ComponentRef<engine::Text>("auther_number");
}

void Auther::Awake() {
    const PlatformConfig* cfg = PlatformConfig::Instance();
    // Without a configuration the labels keep the text they have.
    if (!cfg) return;
    if (auther) auther->SetText(cfg->Author);
    if (auther_number) auther_number->SetText(cfg->AuthorNumber);
}

}  // namespace Brisk
