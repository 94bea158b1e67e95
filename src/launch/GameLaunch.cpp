/*
 * Sets up this particular game inside the general launch sequence. The first hook fixes the
 * feature switches, which decide what tables are checked and what the later hooks find created.
 * The game's tables are then queued, and their content is tested before anything is built on them.
 * Once that passes, the economy is wired to its facade, the main window opens and the factory view
 * starts. From then on a per-frame hook moves the model first, then the view, then dragging.
 */
#include "launch/GameLaunch.h"

#include "meta/AchievementMgr.h"
#include "meta/AdTriggerMgr.h"
#include "meta/FlyMgr.h"
#include "meta/MissionMgr.h"
#include "meta/NoAdMgr.h"
#include "meta/RateMgr.h"
#include "meta/ReportMgr.h"
#include "meta/ShopMgr.h"
#include "meta/SpinMgr.h"
#include "meta/TipGift.h"
#include "meta/TipMgr.h"

#include "data/BaseRefDataMgr.h"
#include "data/ContentCheck.h"
#include "data/DataMgr.h"
#include "data/FeatureStore.h"
#include "data/MetaContentCheck.h"
#include "data/refs/RefFactory.h"
#include "data/refs/RefHero.h"
#include "data/refs/RefLayout.h"
#include "data/refs/RefUpgrade.h"
#include "economy/CoinMgr.h"
#include "economy/EconomyOfflineIncome.h"
#include "economy/EconomyTuning.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/PlayTimeMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "platform/PlatformComponents.h"
#include "ui/FeaturePanel.h"
#include "ui/FlyWrapperWindow.h"
#include "ui/MainWindow.h"
#include "ui/UiWindowComponents.h"
#include "ui/WindowMgr.h"
#include "world/FlashTxtMgr.h"
#include "world/GameViewMgr.h"
#include "world/UserDrag.h"
#include "world/WorldComponents.h"

namespace Kiln {

namespace {
constexpr int kTargetFrameRate = 120;

// The tables of the switched-on subsystems; a missing one loads empty and is reported as such.
std::string CheckSwitchedOnContent(const GameLaunch& launch) {
    // Needs the factory table already loaded, which holds because CheckContent runs after the
    // table routine and tests that table for rows first.
    const int factories = static_cast<int>(RefFactory::cacheMap.size());
    // The first problem found ends the check, so faults in a later table show only once the
    // earlier ones are mended.
    if (launch.mEnableMission)
        if (std::string p = CheckMissionRows(RefMission::loadOrder, factories); !p.empty()) return p;
    if (launch.mEnableAchievement)
        if (std::string p = CheckAchievementRows(RefAchievement::loadOrder, factories); !p.empty()) return p;
    if (launch.mEnableUpgrade)
        if (std::string p = CheckUpgradeContent(BaseRefDataMgr::Table("refdata/upgrade"), factories);
            !p.empty())
            return p;
    return {};
}
}  // namespace

GameLaunch::GameLaunch() {
    // ProjectResPath puts this name in front of each path, so "Refdata/Hero" becomes
    // "Kiln/Refdata/Hero". It is set in the constructor because the hooks build paths from it.
    mProjectShortName = "Kiln";
    // Asking for the tuning must not create a launch: tools run the world without one.
    LaunchTuning::sLaunched = []() -> LaunchTuning* { return HasInstance() ? Instance() : nullptr; };
}

// FirstFrame calls this before it starts the client routine, so the switches are settled by the
// time TableRoutine and InitLogic read them. Component registration also comes ahead of the first
// window that routine opens.
void GameLaunch::OnPreInit() {
    ApplyFeatures(Features::Stored());
    mEnableRate = true;
    mEnableOffline = true;
    mEnableFly = true;
    mEnableMoreAd = true;
    RegisterWorldComponents();
    RegisterUiWindowComponents();
    Brisk::RegisterPlatformComponents();
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // The main light is optional; without one the stored rotation keeps its earlier value.
    if (mMainLight) mInitMainLightRotation = mMainLight->transform().eulerAngles();
}

// Copies the chosen set into the launch's own flags, which pick the tables to load, the managers
// to create and the managers to update. The diamond flag set here later decides whether InitLogic
// opens CoinWindow.
void GameLaunch::ApplyFeatures(const FeatureSet& features) {
    Features::SetCurrent(features);
    mEnableUpgrade = features.upgrade;
    mEnableMission = features.mission;
    mEnableAchievement = features.achievement;
    mEnableTip = features.tip;
    mEnableShop = features.shop;
    mEnableSpin = features.spin;
    // Epic upgrades, diamond missions, the shop and the spin pay or cost diamonds.
    DataMgr::Instance()->mEnableDiamond = features.Any();
    engine::Log::Info("Features on: " + FeatureListText(features));
}

// Only queues the loads: TableRoutine runs them after those of the optional subsystems. The paths
// must stay the same as in CheckContent, which asks for load failures by path.
void GameLaunch::OnProcessRefDatas(std::vector<engine::Routine>& coList) {
    coList.push_back(BaseRefDataMgr::Co_LoadGeneric(RefFactory::cacheMap, ProjectResPath("Refdata/Factory")));
    coList.push_back(BaseRefDataMgr::Co_LoadGeneric(RefHero::cacheMap, ProjectResPath("Refdata/Hero")));
    coList.push_back(BaseRefDataMgr::Co_LoadGeneric(RefLayout::cacheMap, ProjectResPath("Refdata/Layout")));
}

void GameLaunch::ReleaseManagers() {
    // The links into the managers are cut before the managers go: the panel entries and the gold
    // profit callback look up UpgradeMgr and the factory data when they are called.
    IOfflineIncome::SetInstance(nullptr);
    FeaturePanel::Clear();
    TipGift::sGoldProfit = nullptr;
    AchievementMgr::DestroyInstance();
    MissionMgr::DestroyInstance();
    FactoryDataMgr::DestroyInstance();
    PlayTimeMgr::DestroyInstance();
    CoinMgr::DestroyInstance();
    UpgradeMgr::DestroyInstance();
    RefUpgrade::ClearCache();
    OfflineMgr::DestroyInstance();
    FlashTxtMgr::DestroyInstance();
    AdTriggerMgr::DestroyInstance();
    FlyMgr::DestroyInstance();
    TipMgr::DestroyInstance();
    SpinMgr::DestroyInstance();
    ShopMgr::DestroyInstance();
    ReportMgr::DestroyInstance();
    RateMgr::DestroyInstance();
    NoAdMgr::DestroyInstance();
}

// Returns an empty string when the game can start; any other text makes ClientRoutine stop the
// launch before a manager is created. The checks run from the basic to the dependent: the three
// tables first, then their content against each other, then the optional subsystems.
std::string GameLaunch::CheckContent() {
    struct Table {
        const char* name;
        bool empty;
    };
    const Table tables[] = {{"Refdata/Factory", RefFactory::cacheMap.empty()},
                            {"Refdata/Hero", RefHero::cacheMap.empty()},
                            {"Refdata/Layout", RefLayout::cacheMap.empty()}};
    for (const Table& t : tables) {
        const std::string path = ProjectResPath(t.name);
        // A table is refused both when its load was recorded as failed and when it left no rows in
        // the cache.
        if (BaseRefDataMgr::Failed(path) || t.empty)
            return "The game cannot start: the table " + path +
                   " is missing or unusable (see the errors above)";
    }
    const LiveTables live{BaseRefDataMgr::Table(ProjectResPath("Refdata/Factory")),
                          BaseRefDataMgr::Table(ProjectResPath("Refdata/Hero")),
                          BaseRefDataMgr::Table(ProjectResPath("Refdata/Layout"))};
    // Every board and ball of every factory is checked, but a run plays a few of them: the check
    // holds one template at a time and the cache fills only as the game instantiates.
    std::unique_ptr<engine::Template> checked;
    // The returned pointer belongs to `checked` and is valid only until the next call replaces the
    // template, so the checker must not keep it.
    std::string problem = CheckLiveContent(live, [&](const std::string& folder, const std::string& name) {
        checked = engine::Resources::ReadTemplate(ProjectResPath(folder + "/" + name));
        return checked.get();
    });
    if (problem.empty()) problem = CheckSwitchedOnContent(*this);
    if (problem.empty()) problem = CheckFeatureContent();
    return problem.empty() ? problem : "The game cannot start: " + problem;
}

// InitLogic calls this once the coin manager exists, since the registry is handed to it here. The
// tuning is published before the registry is created.
void GameLaunch::OnInitLogic() {
    EconomyTuning::FromLaunch(*this);
    FactoryDataMgr* registry = FactoryDataMgr::Create();
    FactoryMgr& facade = FactoryMgr::Instance();
    // One registry object serves all three roles of the facade: income, factory and hero.
    facade.mIModeIncome = registry;
    facade.mIModeFacory = registry;
    facade.mIModeHero = registry;
    CoinMgr::Instance()->EnableFacCoin(registry);
    // Static, because only its address is handed over and the object has to outlive this call.
    static EconomyOfflineIncome offlineIncome;
    IOfflineIncome::SetInstance(&offlineIncome);
    Brisk::WindowMgr::Instance().OpenWindow("MainWindow");
    // The flying reward's host opened first; it crosses over the main window's panels and
    // under every window opened after it.
    if (FlyWrapperWindow* fly = FlyWrapperWindow::Instance()) fly->transform().SetAsLastSibling();
    auto* view = gameObject().GetComponent<GameViewMgr>();
    // A view already placed on this object is reused, so there is never a second one added here.
    if (!view) view = gameObject().AddComponent<GameViewMgr>();
    view->Init();
    // Comes after UpgradeMgr may have been created, because the research commands are added only
    // if it exists.
    RegisterDebugCommands();
}

void GameLaunch::OnReady() {
    // The main window opened before the factory view dealt the start coins: its first frame
    // would show an empty purse and every upgrade offered for a video.
    if (MainWindow* main = MainWindow::Instance()) main->Refresh();
}

// Runs only once start-up has finished, so the registry from OnInitLogic exists.
void GameLaunch::OnLogicUpdate() {
    FactoryDataMgr::Instance()->LogicUpdate();
    // The lookup repeats each frame until it finds the view, then the pointer is kept.
    if (!mView) mView = gameObject().GetComponent<GameViewMgr>();
    if (mView) mView->LogicUpdate();
    UserDrag::Instance()->LogicUpdate();
}

}  // namespace Kiln
