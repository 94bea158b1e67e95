#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiSystem.h"
#include "framework/ads/AdsComponents.h"
#include "ui/TouchIgnore.h"
#include "ui/TzButton.h"
#include "ui/UiWindowComponents.h"
#include "ui/WindowInfo.h"

namespace Brisk {

void RegisterWindowFrameworkComponents() {
    // A headless run has no UI system installed, yet its windows are built from the same templates.
    engine::RegisterUiComponentTypes();
    engine::ComponentRegistry::Register<WindowInfo>("WindowInfo");
    engine::ComponentRegistry::Register<TzButton>("TzButton");
    engine::ComponentRegistry::Register<TouchIgnore>("TouchIgnore");
    RegisterAdsComponents();
}

}  // namespace Brisk
