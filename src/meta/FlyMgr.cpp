/*
 * Times the flying rewards, the fly buttons and the auto-collect run from one LogicUpdate per
 * frame. UpdateFlyTime gathers enabled play time until OpenFly sets mIsShowFly and announces a
 * flight; FlyCandidates and PickFlyType then decide what it may carry. Init must run before the
 * first update, since it creates the buttons and the auto-collect countdown. Lower layers reach
 * the manager through the MetaSeams hooks, which live exactly between Init and the destructor.
 */
#include "meta/FlyMgr.h"

#include <string>

#include "data/DataMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"
#include "framework/messages/Send.h"

namespace Kiln {

namespace {
// Each kind listed here gets a button in Init; opening or closing a kind that is not listed does
// nothing.
constexpr FlyRewardType kAllTypes[] = {FlyRewardType::AddHero, FlyRewardType::AutoCollect,
                                       FlyRewardType::Boost, FlyRewardType::Coin, FlyRewardType::Profit};

// Looks into the message table itself, because sending a message does not tell whether a receiver
// was registered for it.
bool AnyoneShowsFly() {
    const auto& table = Brisk::Send::Instance().broadcastTable;
    const auto found = table.find(Brisk::SendType::ShowFlyReward);
    return found != table.end() && !found->second.empty();
}
}  // namespace

const char* FlyRewardTypeName(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::AddHero:
            return "AddHero";
        case FlyRewardType::AutoCollect:
            return "AutoCollect";
        case FlyRewardType::Boost:
            return "Boost";
        case FlyRewardType::Coin:
            return "Coin";
        case FlyRewardType::Profit:
            return "Profit";
    }
    // Reached by a number cast to the enum that matches no member, which the table-driven
    // FlyRewardTypes list can contain.
    return "Unknown";
}

void FlyMgr::Init() {
    for (FlyRewardType type : kAllTypes)
        mFlyBtnLogics.emplace(type, FlyBtnLogic(type));
    mAutoCountDown = std::make_unique<Brisk::CountDown>(DataMgr::Instance()->IntervalOfAutoCollectSecs, [] {
        Brisk::EventManager::Broadcast(Brisk::LGEventAutoCollectTrigger());
    });
    mCandidates.reserve(std::size(kAllTypes));
    // Takes the check MetaSeams holds at this moment; one set later arrives through the
    // sSetFlyAddHeroCheck hook.
    mFuncCheckAddHero = MetaSeams::FlyAddHeroCheck();
    InstallSeams();
}

// The hooks capture this, so leaving one set would let a lower layer call into a destroyed
// manager.
FlyMgr::~FlyMgr() {
    MetaSeams::sFlyBtnLeftTime = nullptr;
    MetaSeams::sCloseFlyBtn = nullptr;
    MetaSeams::sSetFlyEnabled = nullptr;
    MetaSeams::sSetFlyAddHeroCheck = nullptr;
}

// The economy and the world sit below this manager: they reach it through these hooks.
void FlyMgr::InstallSeams() {
    MetaSeams::sFlyBtnLeftTime = [this](int type) {
        const auto found = mFlyBtnLogics.find(static_cast<FlyRewardType>(type));
        return found == mFlyBtnLogics.end() ? 0.f : found->second.mFlyBtnLeftTime();
    };
    MetaSeams::sCloseFlyBtn = [this](int type) { CloseFlyBtn(static_cast<FlyRewardType>(type)); };
    MetaSeams::sSetFlyEnabled = [this](bool enable) { IsEnableFly = enable; };
    MetaSeams::sSetFlyAddHeroCheck = [this](std::function<bool()> check) {
        mFuncCheckAddHero = std::move(check);
    };
}

void FlyMgr::LogicUpdate() {
    UpdateFlyTime();
    UpdateAutoCollect();
    for (auto& [type, logic] : mFlyBtnLogics)
        logic.UpdateFlyBtn();
}

// Only AddHero can be switched off. With no check installed it counts as allowed, so the answer is
// false only when a check exists and refuses.
bool FlyMgr::IsFlyTypeEnable(FlyRewardType type) const {
    if (type != FlyRewardType::AddHero) return true;
    return !mFuncCheckAddHero || mFuncCheckAddHero();
}

void FlyMgr::OpenFlyBtn(FlyRewardType type) {
    if (type == FlyRewardType::AddHero && !IsFlyTypeEnable(type)) {
        engine::Log::Info(std::string("FlyMgr IsFlyTypeEnable false ") + FlyRewardTypeName(type));
        return;
    }
    const auto found = mFlyBtnLogics.find(type);
    if (found != mFlyBtnLogics.end()) found->second.OpenFlyBtn();
}

void FlyMgr::CloseFlyBtn(FlyRewardType type) {
    const auto found = mFlyBtnLogics.find(type);
    if (found != mFlyBtnLogics.end()) found->second.CloseFlyBtn();
}

void FlyMgr::UpdateFlyTime() {
    // The clock pauses rather than resets: with a limit of 60 s, a player who leaves after 40 s of
    // enabled play needs 20 s more on return.
    if (mIsShowFly || !IsEnableFly) return;
    curShowFlyTime += engine::Time::DeltaTime();
    if (curShowFlyTime >= static_cast<float>(DataMgr::Instance()->MaxShowFlyTime)) OpenFly();
}

void FlyMgr::OpenFly() {
    curShowFlyTime = 0.f;
    // A list that leaves nothing to offer skips this flight; the next one is a full interval away.
    if (FlyCandidates().empty()) {
        engine::Log::Info("FlyMgr no fly reward to offer");
        return;
    }
    // Set before the message, because a receiver that cannot show clears the flag during the send;
    // setting it afterwards would undo that and block later flights.
    mIsShowFly = true;
    Brisk::Send::SendMsg(Brisk::SendType::ShowFlyReward);
    // No flying object took the flight (its window never opened): left set, no flying reward
    // would ever come again. An object that cannot show clears it itself.
    if (!AnyoneShowsFly()) mIsShowFly = false;
}

// Leaves out a boost, profit or auto-collect that is already running, so a flight does not offer
// what the player has. Coin has no such condition.
bool FlyMgr::IsCandidate(FlyRewardType type) const {
    if (!IsFlyTypeEnable(type)) return false;
    const DataMgr& data = *DataMgr::Instance();
    if (type == FlyRewardType::Boost) return !data.BoostOpen;
    if (type == FlyRewardType::Profit) return !data.ProfitOpen();
    if (type == FlyRewardType::AutoCollect) return !mAutoCollectOpen;
    return true;
}

// The result refers to the shared mCandidates buffer and is rebuilt by the next call, so copy it
// to keep it. A kind listed twice in FlyRewardTypes stays in twice and doubles its chance in
// PickFlyType.
const std::vector<FlyRewardType>& FlyMgr::FlyCandidates() {
    mCandidates.clear();
    for (int number : DataMgr::Instance()->FlyRewardTypes) {
        const auto type = static_cast<FlyRewardType>(number);
        if (IsCandidate(type)) mCandidates.push_back(type);
    }
    return mCandidates;
}

std::optional<FlyRewardType> FlyMgr::PickFlyType() {
    const std::vector<FlyRewardType>& candidates = FlyCandidates();
    // The empty list must leave here, since the random number below is used directly as an index:
    // three candidates give Range(0, 3) and the indices 0 to 2.
    if (candidates.empty()) return std::nullopt;
    const int count = static_cast<int>(candidates.size());
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

void FlyMgr::OpenAutoCollect() {
    mAutoCollectOpen = true;
    // Time left over from a running collect is dropped, not added: restarting at 50 of 60 s gives
    // 60 s, not 70.
    mAutoCollectTime = 0.f;
    Brisk::Send::SendMsg(Brisk::SendType::AutoCollectOpen, {true});
}

void FlyMgr::UpdateAutoCollect() {
    if (!mAutoCollectOpen) return;
    mAutoCollectTime += engine::Time::DeltaTime();
    if (mAutoCollectTime >= static_cast<float>(DataMgr::Instance()->MaxAutoCollectSecs)) {
        mAutoCollectTime = 0.f;
        mAutoCollectOpen = false;
        Brisk::Send::SendMsg(Brisk::SendType::AutoCollectOpen, {false});
    }
    // Ticks only while auto-collect is open at the start of the frame, which includes the frame
    // that closes it.
    mAutoCountDown->Tick();
}

// Reads as the full duration while auto-collect is off, because the elapsed time is 0 then;
// AutoCollectOpen tells the two cases apart.
float FlyMgr::GetAutoCollectTime() const {
    return static_cast<float>(DataMgr::Instance()->MaxAutoCollectSecs) - mAutoCollectTime;
}

// Opens the reward window directly, past the candidate check and without touching the flight timer
// or mIsShowFly.
void FlyMgr::DebugFlyAddHero() {
    MetaSeams::OpenFlyRewardWindow(static_cast<int>(FlyRewardType::AddHero));
}

void FlyMgr::DebugFlyCoin() {
    MetaSeams::OpenFlyRewardWindow(static_cast<int>(FlyRewardType::Coin));
}

}  // namespace Kiln
