/*
 * Registers the main window, its panels and their smaller button and buff views with the component
 * registry under string names.
 */
#include "ui/UiWindowComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/CommonBtn.h"
#include "ui/FeaturePanelView.h"
#include "ui/FreeBtn.h"
#include "ui/FxCoinProxy.h"
#include "ui/LeftBuffView.h"
#include "ui/LeftTimeBtn.h"
#include "ui/MainBottomView.h"
#include "ui/MainRightView.h"
#include "ui/MainTopView.h"
#include "ui/MainWindow.h"
#include "ui/ProfitBtn.h"
#include "ui/TopBuffView.h"

namespace Kiln {

// Each string is spelled exactly like its class. Renaming a class does not change its string, so
// data that refers to the component by name depends on the string staying as it is. The panels
// that MainWindow looks up in LoadFields are registered here beside it.
void RegisterMainWindowComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<MainWindow>("MainWindow");
    ComponentRegistry::Register<MainTopView>("MainTopView");
    ComponentRegistry::Register<MainBottomView>("MainBottomView");
    ComponentRegistry::Register<MainRightView>("MainRightView");
    ComponentRegistry::Register<CommonBtn>("CommonBtn");
    ComponentRegistry::Register<FreeBtn>("FreeBtn");
    ComponentRegistry::Register<LeftTimeBtn>("LeftTimeBtn");
    ComponentRegistry::Register<TopBuffView>("TopBuffView");
    ComponentRegistry::Register<LeftBuffView>("LeftBuffView");
    ComponentRegistry::Register<ProfitBtn>("ProfitBtn");
    ComponentRegistry::Register<FxCoinProxy>("FxCoinProxy");
    ComponentRegistry::Register<FeaturePanelView>("FeaturePanelView");
}

}  // namespace Kiln
