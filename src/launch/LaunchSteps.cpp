/*
 * Takes the launch from its first frame to a running game, then steps the managers every frame. A
 * coroutine shows the loading window, loads the tables, checks them, waits for the agreement and
 * only then builds the managers. The same enable flags choose the tables, the managers and the
 * updates, so a flag switched on after its step has passed leaves that subsystem without its table
 * or set-up. The `inited` flag, raised at the very end, holds back manager updates and the offline
 * pause until then.
 */
#include <string>

#include "data/BaseRefDataMgr.h"
#include "data/DataMgr.h"
#include "data/SoundFx.h"
#include "data/refs/RefAchievement.h"
#include "data/refs/RefMission.h"
#include "data/refs/RefShop.h"
#include "data/refs/RefSpin.h"
#include "data/refs/RefTipGift.h"
#include "data/refs/RefTipGuide.h"
#include "data/refs/RefTipNew.h"
#include "data/refs/RefUpgrade.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/PlayTimeMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"
#include "framework/messages/Simulation.h"
#include "framework/pool/ObjectPool.h"
#include "launch/Launch.h"
#include "launch/UpgradeEntries.h"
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
#include "platform/PlatformManager.h"
#include "ui/AchievementWindow.h"
#include "ui/FeaturePanel.h"
#include "ui/InstallViewSeams.h"
#include "ui/MissionWindow.h"
#include "ui/SmallWindowComponents.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowMgr.h"
#include "world/CameraMgr.h"
#include "world/FlashTxtMgr.h"

namespace Brisk {

namespace {

// The start-up log lists the optional managers that run.
template <class T>
void CreateManager(const char* name) {
    // Logged after Create returns, so the last such line shows how far start-up came.
    T::Create();
    engine::Log::Info(std::string(name) + " created");
}

}  // namespace

std::string LaunchBase::ProjectResPath(const std::string& path) const {
    return mProjectShortName + "/" + path;
}

void LaunchBase::SaveData() {
    LGEventGameSave evt;
    // Before the data manager listens (during loading) nobody would flush: keep the save anyway.
    if (EventManager::ListenerCount(typeid(LGEventGameSave)) == 0) {
        engine::SettingsStore::Instance().Flush();
        return;
    }
    EventManager::Broadcast(evt);
}

void LaunchBase::LaunchCreated() {
    engine::Log::Info("Launch Start");
    // Number texts never go through the process locale, so the en-US rules hold everywhere.
    engine::Application::SetScreenNeverSleep(true);
}

void LaunchBase::FirstFrame() {
    // Made before the hooks run and read by CheckVersion at the end; the empty default marks a
    // game with no stored version.
    mGameVersion = std::make_unique<StringCfgKey>("Game_Version", "");
    OnPreInit();
    // With the routine switched off nothing here raises `inited`, so FrameUpdate goes no further
    // than the simulation tick.
    if (mRunClientOnStart) CoDelegator::StartRoutine(ClientRoutine(), "Client");
}

engine::Routine LaunchBase::ClientRoutine() {
    // The layer canvases come first: the loading window is the first to sit on them.
    UIRootTwoD::Create();
    WindowMgr::Instance().OpenWindow("LoadingWindow");
    // Keeps the loading window up for at least a second, however fast the tables load.
    co_await engine::WaitSeconds{1.0f};
    PlatformManager::Instance().showFirstStartTip();
    // The whole table routine must end before CheckContent, which reads the filled caches.
    co_await engine::WaitRoutine{CoDelegator::StartRoutine(TableRoutine(), "Tables")};
    if (const std::string problem = CheckContent(); !problem.empty()) {
        Fail(problem);
        // Fail only asks the application to quit, so the routine has to end itself before
        // InitLogic builds on bad content.
        co_return;
    }
    co_await engine::WaitRoutine{
        CoDelegator::StartRoutine(PlatformManager::Instance().waitAgreement(), "Agreement")};
    // The game may have been asked to quit during the wait for the agreement; no managers are
    // built then.
    if (engine::Application::QuitRequested()) co_return;
    InitLogic();
    // Last, so the version hooks run with the managers in place and the game ready.
    CheckVersion();
}

// Collects the loads first and runs them afterwards, which lets the game add its own tables to the
// same queue. A table whose subsystem is off is not loaded.
engine::Routine LaunchBase::TableRoutine() {
    using namespace Kiln;
    engine::Log::Info("RefDataMgr Init Start!!!");
    std::vector<engine::Routine> coList;
    if (mEnableUpgrade) coList.push_back(BaseRefDataMgr::Co_LoadGeneric(RefUpgrade::cacheMap));
    if (mEnableTip) {
        coList.push_back(BaseRefDataMgr::Co_LoadGeneric(RefTipGift::cacheMap));
        coList.push_back(BaseRefDataMgr::Co_LoadGeneric(RefTipGuide::cacheMap));
        coList.push_back(BaseRefDataMgr::Co_LoadGeneric(RefTipNew::cacheMap));
    }
    if (mEnableMission) coList.push_back(BaseRefDataMgr::Co_LoadGeneric(RefMission::cacheMap));
    if (mEnableAchievement) coList.push_back(BaseRefDataMgr::Co_LoadGeneric(RefAchievement::cacheMap));
    if (mEnableShop) coList.push_back(BaseRefDataMgr::Co_LoadGeneric(RefShop::cacheMap));
    if (mEnableSpin) coList.push_back(BaseRefDataMgr::Co_LoadGeneric(RefSpin::cacheMap));
    OnProcessRefDatas(coList);
    // Each load is awaited before the next one starts, so tables fill one at a time in the order
    // they were queued.
    for (auto& routine : coList)
        co_await engine::WaitRoutine{CoDelegator::StartRoutine(std::move(routine))};
    engine::Log::Info("RefDataMgr Init End!!!");
    co_await engine::NextFrame{};
}

// Builds everything in one go without yielding, so no frame update falls between two steps. The
// order matters: paths, pool, camera and data come first, then the optional managers, then coins
// and play time, then the game's own hook, which uses them.
void LaunchBase::InitLogic() {
    using namespace Kiln;
    // Must come before the flash text test further down, which creates the manager and window this
    // switch asks for.
    if (mEnableMoreAd) mEnableFlashTxt = true;
    InstallViewSeams();
    WindowMgr::Instance().mUIPath = ProjectResPath("UI");
    ObjectPool::Instance().Init();
    CameraMgr::Instance()->Init();
    // A callback rather than a value, so the camera can ask for the current state of the window
    // block.
    CameraMgr::Instance()->mIsControlBlocked = [] { return WindowMgr::Instance().mBlockCtrl(); };
    DataMgr::Instance()->Init();
    SoundFx::Instance();
    InstallSmallWindowSeams();
    CreateManager<NoAdMgr>("NoAdMgr");
    if (mEnableUpgrade) {
        CreateManager<Kiln::UpgradeMgr>("UpgradeMgr");
        Kiln::AddUpgradePanelEntries();
        // The gold tip's timer shortens with the current factory's gold-product research.
        Kiln::TipGift::sGoldProfit = [] {
            // The callback is installed before the factory data exists, as that is created only in
            // OnInitLogic; until then the profit is 0.
            if (!Kiln::UpgradeMgr::HasInstance() || !Kiln::FactoryDataMgr::HasInstance()) return 0.0;
            const int factory = Kiln::FactoryDataMgr::Instance()->CurFacID();
            return static_cast<double>(
                Kiln::UpgradeMgr::Instance()->GetProfit(Kiln::ProfitType::GoldProduct, factory));
        };
    }
    if (mEnableTip) CreateManager<TipMgr>("TipMgr");
    if (mEnableMission) {
        CreateManager<MissionMgr>("MissionMgr");
        MissionWindow::AddPanelEntry();
    }
    if (mEnableAchievement) {
        CreateManager<AchievementMgr>("AchievementMgr");
        AchievementWindow::AddPanelEntry();
    }
    if (mEnableShop) {
        CreateManager<ShopMgr>("ShopMgr");
        // The last field is the place where the research entry passes its counter; the shop and
        // the spin have none.
        FeaturePanel::Add({"btnShop", "SHOP", "RefTextures/TipGuide_Shop",
                           [] { WindowMgr::Instance().OpenWindow("ShopWindow"); }, nullptr});
    }
    if (mEnableSpin) {
        CreateManager<SpinMgr>("SpinMgr");
        FeaturePanel::Add({"btnSpin", "LUCKY SPIN", "RefTextures/TipGuide_Spin",
                           [] { WindowMgr::Instance().OpenWindow("SpinWindow"); }, nullptr});
    }
    if (mEnableRate) CreateManager<RateMgr>("RateMgr");
    if (mEnableReport) CreateManager<ReportMgr>("ReportMgr");
    if (mEnableOffline) OfflineMgr::Create();
    if (mEnableFly) {
        CreateManager<FlyMgr>("FlyMgr");
        WindowMgr::Instance().OpenWindow("FlyWrapperWindow");
    }
    if (mEnableMoreAd) CreateManager<AdTriggerMgr>("AdTriggerMgr");
    // Created without a switch, because the game's hook and FrameUpdate both use the coin manager.
    CoinMgr::Create();
    PlayTimeMgr::Create();
    if (mEnableFlashTxt) {
        FlashTxtMgr::Create();
        WindowMgr::Instance().OpenWindow("FlashTxtWindow");
    }
    OnInitLogic();
    // Diamonds come with the optional subsystems; their counter and flights sit over every window.
    if (DataMgr::Instance()->mEnableDiamond) WindowMgr::Instance().OpenWindow("CoinWindow");
    InitBaseCommands();
    // Ends the offline pause that Quitting began. It waits for OnInitLogic, which installs the
    // offline income calculation.
    if (mEnableOffline) OfflineMgr::Instance()->OnPause(false);
    DataMgr::Instance()->Ready();
    OnReady();
    WindowMgr::Instance().CloseWindow("LoadingWindow");
    // Raised last: from the next FrameUpdate on, the managers are stepped.
    inited = true;
}

// An empty stored version counts as a first run, an equal one does nothing and any different one
// counts as an upgrade. With "1.0" stored and "1.1" running, "1.1" is written and the hook gets
// ("1.0", "1.1").
void LaunchBase::CheckVersion() {
    const std::string& running = engine::Application::Version();
    // A copy, so the old version is still at hand after SetVal overwrites the key.
    const std::string stored = mGameVersion->Val();
    if (stored.empty()) {
        mGameVersion->SetVal(running);
        OnVersionInit(mGameVersion->Val());
    } else if (stored != running) {
        mGameVersion->SetVal(running);
        OnVersionUpgrade(stored, running);
    }
}

void LaunchBase::FrameUpdate() {
    using namespace Kiln;
    // Ticks during loading too, unlike the managers below.
    if (mIsUpdateOtherMgr) Simulation::Tick();
    if (!inited) return;
    if (mIsUpdateDataMgr) DataMgr::Instance()->LogicUpdate();
    if (mIsUpdateOtherMgr) {
        // These tests mirror the ones in InitLogic, so a manager is stepped only if its switch had
        // it created.
        if (mEnableTip) TipMgr::Instance()->LogicUpdate();
        if (mEnableFly) FlyMgr::Instance()->LogicUpdate();
        if (mEnableMoreAd) AdTriggerMgr::Instance()->LogicUpdate();
        if (mEnableFlashTxt) FlashTxtMgr::Instance()->LogicUpdate();
        CoinMgr::Instance()->LogicUpdate();
        PlayTimeMgr::Instance()->LogicUpdate();
        WindowMgr::Instance().LogicUpdate();
    }
    if (mIsUpdateCameraMgr) CameraMgr::Instance()->LogicUpdate();
    if (mIsUpdateGameLogic) OnLogicUpdate();
}

void LaunchBase::FocusChanged(bool focus) {
    engine::Log::Info(std::string("OnApplicationFocus ") + (focus ? "true" : "false"));
    // A desktop game keeps running without focus, so focus is not a pause of the offline clock:
    // that would pay offline earnings for time the game was running. Only the save is kept.
    if (!focus) SaveData();
}

void LaunchBase::Quitting() {
    engine::Log::Info("OnApplicationQuit");
    // OfflineMgr is created in InitLogic, so a quit during loading skips it. The pause comes
    // before the save so that whatever it records can still be written.
    if (mEnableOffline && inited) Kiln::OfflineMgr::Instance()->OnPause(true);
    SaveData();
}

void LaunchBase::Fail(const std::string& message) {
    // Kept in a static, so the reason can still be read after the launch object is gone.
    sFatalError = message;
    engine::Log::Error(message);
    engine::Application::Quit();
}

}  // namespace Brisk
