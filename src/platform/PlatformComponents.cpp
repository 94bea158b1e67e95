/*
 * Ties component names to C++ types in the engine's component registry, in one function that keeps
 * no state of its own.
 */
#include "platform/PlatformComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/CustomScrollRectIndex.h"
#include "framework/ui/ScrollRectEx.h"
#include "platform/Auther.h"
#include "platform/LogView.h"
#include "platform/PlatformDialog.h"
#include "platform/PrivacyPolicy.h"
#include "platform/SetLogText.h"
#include "platform/Version.h"
#include "platform/WebGLInput.h"

namespace Brisk {

void RegisterPlatformComponents() {
    using engine::ComponentRegistry;
    // The name is a separate string: renaming a class does not change it, and templates refer to
    // the component by the string. A new component needs its own line here.
    ComponentRegistry::Register<ScrollRectEx>("ScrollRectEx");
    ComponentRegistry::Register<CustomScrollRectIndex>("CustomScrollRectIndex");
    ComponentRegistry::Register<PrivacyPolicy>("PrivacyPolicy");
    ComponentRegistry::Register<PlatformDialog>("PlatformDialog");
    ComponentRegistry::Register<LogView>("LogView");
    ComponentRegistry::Register<Version>("Version");
    ComponentRegistry::Register<Auther>("Auther");
    ComponentRegistry::Register<SetLogText>("SetLogText");
    ComponentRegistry::Register<WebGLInput>("WebGLInput");
}

}  // namespace Brisk
