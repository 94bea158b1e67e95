/*
 * Connects the small windows to code that knows them by name or through a hook. One function
 * registers the component classes under string names, the other fills the MetaSeams function hooks
 * with lambdas that open the matching window. The hooks take plain types such as int and bool, so
 * their callers need none of the window headers included here.
 */
#include "ui/SmallWindowComponents.h"

#include "economy/MetaSeams.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/AchievementWindow.h"
#include "ui/AdHintWindow.h"
#include "ui/BallsInfoView.h"
#include "ui/BallsInfoWindow.h"
#include "ui/CoinWindow.h"
#include "ui/DeputyWindow.h"
#include "ui/FlashTxtWindow.h"
#include "ui/FlyRewardView.h"
#include "ui/FlyRewardWindow.h"
#include "ui/FlyWrapperWindow.h"
#include "ui/HeroSelectWindow.h"
#include "ui/LanguagesWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/MissionWindow.h"
#include "ui/ModelShowView.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewFloorWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/NoAdWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/RateWindow.h"
#include "ui/ResetFloorWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/ShopWindow.h"
#include "ui/SpinWindow.h"
#include "ui/TipGiftWindow.h"
#include "ui/TipGoldItemWindow.h"
#include "ui/TipGuideWindow.h"
#include "ui/TipNewsWindow.h"
#include "ui/UiWindowComponents.h"
#include "ui/UpgradeWindow.h"

namespace Kiln {

// Pairs each component class with the name it is registered under. A new window or view needs its
// own line here as well as its header above, and the string has to stay the same as the name used
// to look the component up.
void RegisterSmallWindowComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ModelShowView>("ModelShowView");
    ComponentRegistry::Register<NewFloorWindow>("NewFloorWindow");
    ComponentRegistry::Register<NewWorldWindow>("NewWorldWindow");
    ComponentRegistry::Register<SettingsWindow>("SettingsWindow");
    ComponentRegistry::Register<LanguagesWindow>("LanguagesWindow");
    // The registered name leaves out the namespace, although this class lives in Brisk and not in
    // Kiln.
    ComponentRegistry::Register<Brisk::MsgTipWindow>("MsgTipWindow");
    ComponentRegistry::Register<LoadingWindow>("LoadingWindow");
    ComponentRegistry::Register<RateWindow>("RateWindow");
    ComponentRegistry::Register<AdHintWindow>("AdHintWindow");
    ComponentRegistry::Register<OfflineWindow>("OfflineWindow");
    ComponentRegistry::Register<FlyRewardWindow>("FlyRewardWindow");
    ComponentRegistry::Register<FlyWrapperWindow>("FlyWrapperWindow");
    ComponentRegistry::Register<FlyRewardView>("FlyRewardView");
    ComponentRegistry::Register<FlashTxtWindow>("FlashTxtWindow");
    ComponentRegistry::Register<DeputyWindow>("DeputyWindow");
    ComponentRegistry::Register<BallsInfoWindow>("BallsInfoWindow");
    ComponentRegistry::Register<BallsInfoView>("BallsInfoView");
    ComponentRegistry::Register<HeroSelectWindow>("HeroSelectWindow");
    ComponentRegistry::Register<MissionWindow>("MissionWindow");
    ComponentRegistry::Register<AchievementWindow>("AchievementWindow");
    ComponentRegistry::Register<SpinWindow>("SpinWindow");
    ComponentRegistry::Register<CoinWindow>("CoinWindow");
    ComponentRegistry::Register<NoAdWindow>("NoAdWindow");
    ComponentRegistry::Register<ShopWindow>("ShopWindow");
    ComponentRegistry::Register<TipGiftWindow>("TipGiftWindow");
    ComponentRegistry::Register<TipGuideWindow>("TipGuideWindow");
    ComponentRegistry::Register<TipNewsWindow>("TipNewsWindow");
    ComponentRegistry::Register<TipGoldItemWindow>("TipGoldItemWindow");
    ComponentRegistry::Register<UpgradeWindow>("UpgradeWindow");
    ComponentRegistry::Register<ResetFloorWindow>("ResetFloorWindow");
}

// Assigning a hook replaces what it held before, so running this again leaves one handler per hook
// instead of adding a second.
void InstallSmallWindowSeams() {
    // The window is looked up when the hook is called, not when it is installed, so the hooks can
    // be set before the window exists. If there is no instance at that moment, the request is
    // dropped and the caller gets no sign of it.
    MetaSeams::sOpenNewFloorWindow = [](const std::string& templatePath, int level, bool showAD) {
        if (NewFloorWindow* window = NewFloorWindow::Instance())
            window->OpenWindow(templatePath, level, showAD);
    };
    MetaSeams::sOpenBallsInfoWindow = [] {
        if (BallsInfoWindow* window = BallsInfoWindow::Instance()) window->OpenWin(true);
    };
    // The hook carries the reward type as an int. The cast does no range check, so the caller has
    // to pass the numeric value of a FlyRewardType.
    MetaSeams::sOpenFlyRewardWindow = [](int flyType) {
        if (FlyRewardWindow* window = FlyRewardWindow::Instance())
            window->OpenWindow(static_cast<FlyRewardType>(flyType));
    };
}

}  // namespace Kiln
