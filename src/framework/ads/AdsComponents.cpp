#include "framework/ads/AdsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiSystem.h"
#include "framework/ads/MockAdsUI.h"

namespace Brisk {

void RegisterAdsComponents() {
    engine::RegisterUiComponentTypes();  // the mock's template is made of UI controls
    engine::ComponentRegistry::Register<MockAdsUI>("MockAdsUI");
}

}  // namespace Brisk
