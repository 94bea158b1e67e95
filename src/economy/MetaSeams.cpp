/*
 * Forwards the economy's calls to the hooks installed in the static members, and settles what a
 * call means while its hook is empty: do nothing, answer 0, or fall back to booking or logging the
 * window. Hooks are tested at call time, so one installed later works from the next call on. Only
 * the add-hero test is stored here as well.
 */
#include "economy/MetaSeams.h"

#include "data/SeamLog.h"
#include "data/ViewSeams.h"
#include "engine/core/Log.h"

namespace Kiln {

namespace {
// A function-local static is built on first use, so the setter, the getter and Reset share one
// object whatever order static initialisation runs in.
std::function<bool()>& KeptFlyCheck() {
    static std::function<bool()> check;
    return check;
}
}  // namespace

void MetaSeams::ShowRateWindow() {
    if (sShowRateWindow) sShowRateWindow();
}

float MetaSeams::FlyBtnLeftTime(int flyType) {
    return sFlyBtnLeftTime ? sFlyBtnLeftTime(flyType) : 0.f;
}

void MetaSeams::CloseFlyBtn(int flyType) {
    if (sCloseFlyBtn) sCloseFlyBtn(flyType);
}

void MetaSeams::OpenFlyRewardWindow(int flyType) {
    if (sOpenFlyRewardWindow) {
        sOpenFlyRewardWindow(flyType);
        return;
    }
    engine::Log::Info("FlyRewardWindow type " + std::to_string(flyType));
    ViewSeams::OpenWindow("FlyRewardWindow");
}

void MetaSeams::OpenBallsInfoWindow() {
    if (sOpenBallsInfoWindow) {
        sOpenBallsInfoWindow();
        return;
    }
    ViewSeams::OpenWindow("BallsInfoWindow");
}

void MetaSeams::OpenNewFloorWindow(const std::string& templatePath, int level, bool showAD) {
    if (sOpenNewFloorWindow) {
        sOpenNewFloorWindow(templatePath, level, showAD);
        return;
    }
    engine::Log::Info("NewFloorWindow " + templatePath + " level " + std::to_string(level));
    ViewSeams::OpenWindow("NewFloorWindow");
}

void MetaSeams::OpenOfflineWindow(std::int64_t secs) {
    if (SeamInstalled(static_cast<bool>(sOpenOfflineWindow), "OfflineWindow")) sOpenOfflineWindow(secs);
}

void MetaSeams::EnterDeputyArea() {
    if (sEnterDeputyArea) sEnterDeputyArea();
}

void MetaSeams::CreateDeputyHeroViews() {
    if (sCreateDeputyHeroViews) sCreateDeputyHeroViews();
}

// The test is kept before it is handed over, and the hook receives its own copy. A hook installed
// after this call is not told; it has to read FlyAddHeroCheck itself.
void MetaSeams::SetFlyAddHeroCheck(std::function<bool()> check) {
    KeptFlyCheck() = std::move(check);
    if (sSetFlyAddHeroCheck) sSetFlyAddHeroCheck(KeptFlyCheck());
}

const std::function<bool()>& MetaSeams::FlyAddHeroCheck() {
    return KeptFlyCheck();
}

// Hooks are static and outlive whoever installed them, so a new one must be added to this list
// too.
void MetaSeams::Reset() {
    sShowRateWindow = nullptr;
    sOpenNewFloorWindow = nullptr;
    sOpenOfflineWindow = nullptr;
    sEnterDeputyArea = nullptr;
    sCreateDeputyHeroViews = nullptr;
    sSetFlyEnabled = nullptr;
    sSetFlyAddHeroCheck = nullptr;
    sFlyBtnLeftTime = nullptr;
    sCloseFlyBtn = nullptr;
    sOpenFlyRewardWindow = nullptr;
    sOpenBallsInfoWindow = nullptr;
    KeptFlyCheck() = nullptr;
}

}  // namespace Kiln
