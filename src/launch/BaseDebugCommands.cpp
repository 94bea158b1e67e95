/*
 * Fills the debug menu with cheats for money, flying, boosts, the rating window and the frame
 * rate. Registration just stores the actions; the managers they use are looked up when an entry is
 * chosen. Entries given a KeyCode are registered with that key as well.
 */
#include "data/DataMgr.h"
#include "debug/DebugMgr.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/keys/ScalarCfgKeys.h"
#include "launch/Launch.h"
#include "meta/FlyMgr.h"
#include "ui/WindowMgr.h"

namespace Brisk {

namespace {
using engine::KeyCode;

constexpr double kDebugIncomeSeconds = 7200.0;
constexpr double kDebugRichCoins = 1e96;

void DebugFlyNow(bool flyEnabled) {
    if (flyEnabled) Kiln::FlyMgr::Instance()->OpenFly();
}

void DebugRate() {
    // Sets the stored flag before the window opens, so code that reads it on opening finds it
    // true.
    BoolCfgKey("RateMgr_IsShowRateWindow", false).SetVal(true);
    WindowMgr::Instance().OpenWindow("RateWindow");
}
}  // namespace

void LaunchBase::InitBaseCommands() {
    DebugMgr& debug = *DebugMgr::Instance();
    debug.AddDebugMenu("清除", [] { Kiln::DataMgr::Instance()->ClearData(); });
    // Grants 7200 seconds of base income at once: 50 per second adds 360000 coins.
    debug.AddDebugMenu("二小时-A", KeyCode::A, [] {
        Kiln::CoinMgr::Instance()->AddCoin(Kiln::FactoryMgr::Instance().IncomeBasePerSec() *
                                           kDebugIncomeSeconds);
    });
    debug.AddDebugMenu("加钱-Q", KeyCode::Q, [] { Kiln::CoinMgr::Instance()->AddCoin(kDebugRichCoins); });
    // Captures `this` to read mEnableFly at the time of use, so this object must outlive the menu
    // entry.
    debug.AddDebugMenu("飞行-T", KeyCode::T, [this] { DebugFlyNow(mEnableFly); });
    debug.AddDebugMenu("飞行加速", [] { Kiln::DataMgr::Instance()->OpenBoost(); });
    debug.AddDebugMenu("飞行收益", [] { Kiln::DataMgr::Instance()->OpenProfitBuff(); });
    debug.AddDebugMenu("飞行Hero", [this] {
        if (mEnableFly) Kiln::FlyMgr::Instance()->DebugFlyAddHero();
    });
    debug.AddDebugMenu("飞行金币", [this] {
        if (mEnableFly) Kiln::FlyMgr::Instance()->DebugFlyCoin();
    });
    debug.AddDebugMenu("Rate-I", KeyCode::I, DebugRate);
    debug.AddDebugMenu("60FPS", [] { engine::Application::SetTargetFrameRate(60); });
}

}  // namespace Brisk
