/*
 * Creates the factories, tracks the one on screen and charges for unlocking. Both ways of paying
 * end in CanUnlockFrom and TryUnlockFrom and differ only in the balance that pays: the previous
 * factory's, or the one CoinMgr has in use. A move stores the new id and marks a carry-over before
 * FactoryChange is sent; the coins follow later, in ApplyCoinCarryOver. Init must run before the
 * registry is queried, because it creates the id key and sets the id bounds.
 */
#include "economy/FactoryDataMgr.h"

#include <algorithm>
#include <limits>

#include "data/DataMgr.h"
#include "data/ViewSeams.h"
#include "data/refs/RefFactory.h"
#include "economy/CoinMgr.h"
#include "economy/EconomyFormulas.h"
#include "economy/EconomyTuning.h"
#include "economy/MetaSeams.h"
#include "engine/core/Log.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/Send.h"

namespace Kiln {

FactoryDataMgr::~FactoryDataMgr() {
    // Harmless if Init never ran, as mListening is still false then. The hero check must go too,
    // since its lambda holds this.
    Listen(false);
    MetaSeams::SetFlyAddHeroCheck(nullptr);
}

void FactoryDataMgr::Init() {
    for (const auto& ref : RefFactory::loadOrder) {
        mFactoryDic[ref->Index] = std::make_unique<FactoryInfo>(ref);
        engine::Log::Info("InitDic item.Key " + std::to_string(ref->Index) + " ");
    }
    // Both bounds start at 0 and FactoryOfID rejects ids outside them, so they are set before the
    // FactoryOfID(1) call below.
    MaxFactoryID = std::numeric_limits<int>::max();
    MinFactoryID = 1;
    mKeyCurFacID = std::make_unique<Brisk::IntCfgKey>("Fac_CurFacID", 1);
    mKeyCurFacID->SetVal(std::max(std::min(mKeyCurFacID->Val(), MaxFactoryID), MinFactoryID));
    FactoryInfo* first = FactoryOfID(1);
    // A new game gets factory 1 without payment. The IsUnlock test protects later starts, because
    // FactoryInfo::Init clears the heroes.
    if (CurFacID() == 1 && first && !first->IsUnlock()) {
        engine::Log::Info("Init Fac Data");
        first->Init();
    }
    Listen(true);
    MetaSeams::SetFlyAddHeroCheck([this] {
        FactoryInfo* current = CurFactoryInfo();
        return current && current->CanADSummonUp().mSuccess;
    });
}

void FactoryDataMgr::Listen(bool listen) {
    if (listen == mListening) return;
    mListening = listen;
    if (listen) {
        Brisk::EventManager::AddListener(this, &FactoryDataMgr::OnSummonHeroByAD);
        Brisk::EventManager::AddListener(this, &FactoryDataMgr::OnHeroSelected);
        Brisk::EventManager::AddListener(this, &FactoryDataMgr::OnEnterNextWorld);
    } else {
        Brisk::EventManager::RemoveListener(this, &FactoryDataMgr::OnSummonHeroByAD);
        Brisk::EventManager::RemoveListener(this, &FactoryDataMgr::OnHeroSelected);
        Brisk::EventManager::RemoveListener(this, &FactoryDataMgr::OnEnterNextWorld);
    }
}

void FactoryDataMgr::OnSummonHeroByAD(const Brisk::UIEventSummonHeroByAD&) {
    if (FactoryInfo* current = CurFactoryInfo()) current->OnSuccessUpSummon(CurMaxHeroLevel(), true);
}

void FactoryDataMgr::OnHeroSelected(const Brisk::UIEventHeroSelected& evt) {
    if (FactoryInfo* current = CurFactoryInfo()) current->OnSuccessUpSummon(evt.mLevel, true);
}

void FactoryDataMgr::OnEnterNextWorld(const Brisk::UIEventEnterNextWorld&) {
    UnlockCurWorld();
}

// ---- Registry ----

FactoryInfo* FactoryDataMgr::FactoryOfID(int facID) {
    if (facID < MinFactoryID || facID > MaxFactoryID) return nullptr;
    auto it = mFactoryDic.find(facID);
    if (it != mFactoryDic.end()) return it->second.get();
    auto ref = RefFactory::GetRef(facID);
    if (!ref) return nullptr;
    // The map holds unique_ptr, so pointers handed out earlier stay valid when later ids are
    // added.
    auto [inserted, ok] = mFactoryDic.emplace(facID, std::make_unique<FactoryInfo>(ref));
    return inserted->second.get();
}

FactoryInfo* FactoryDataMgr::LastFactoryInfo() const {
    auto it = mFactoryDic.find(CurFacID() - 1);
    return it == mFactoryDic.end() ? nullptr : it->second.get();
}

FactoryInfo* FactoryDataMgr::NextFactoryInfo() const {
    auto it = mFactoryDic.find(CurFacID() + 1);
    return it == mFactoryDic.end() ? nullptr : it->second.get();
}

bool FactoryDataMgr::IsShowPre() const {
    return CurFacID() - 1 >= MinFactoryID;
}

bool FactoryDataMgr::IsShowNext() {
    if (CurFacID() == MaxFactoryID) return false;
    FactoryInfo* current = CurFactoryInfo();
    return current && current->IsUnlock();
}

bool FactoryDataMgr::IsShowUnlock() {
    // MaxFactoryID is the largest int, so this test also keeps CurFacID() + 1 from overflowing.
    if (CurFacID() == MaxFactoryID) return false;
    FactoryInfo* current = CurFactoryInfo();
    FactoryInfo* next = FactoryOfID(CurFacID() + 1);
    return current && current->IsUnlock() && next && !next->IsUnlock();
}

void FactoryDataMgr::NextFactor(bool isNext) {
    MoveTo(isNext ? CurFacID() + 1 : CurFacID() - 1, isNext);
    Brisk::Send::SendMsg(Brisk::SendType::FactoryChange);
}

void FactoryDataMgr::MoveTo(int facID, bool isNext) {
    // The direction picks the source of the carry-over: 3 to 4 with true copies from
    // LastFactoryInfo, factory 3; 4 to 3 with false copies from NextFactoryInfo, factory 4.
    mIsNext = isNext;
    mKeyCurFacID->SetVal(facID);
    mIsCarryPending = true;
}

// ---- Unlocking ----

double FactoryDataMgr::UnlockCost(int facID) const {
    return EconomyFormulas::UnlockCost(facID, EconomyTuning::Current().mBaseFacUnlockCost);
}

CoinBean* FactoryDataMgr::PreviousBalance(int facID) {
    // Factory 1 has no payer: id 0 is below MinFactoryID, so the result is null and CanUnlockFrom
    // fails.
    FactoryInfo* previous = FactoryOfID(facID - 1);
    return previous ? previous->mCoinBean.get() : nullptr;
}

CheckResult FactoryDataMgr::CanUnlockFrom(int facID, CoinBean* payer) {
    FactoryInfo* target = FactoryOfID(facID);
    if (!target || target->IsUnlock() || !payer) return CheckResult::DefaultFail();
    // The exact price is enough: with the default base, factory 3 costs 2,000,000 x 25 =
    // 50,000,000, and a balance of 50,000,000 passes.
    if (UnlockCost(facID) > payer->mCoin()) return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    return CheckResult::DefaultSuccess();
}

bool FactoryDataMgr::TryUnlockFrom(int facID, CoinBean* payer) {
    if (!CanUnlockFrom(facID, payer).mSuccess) {
        ViewSeams::ShowTip(DataMgr::Instance()->Strings.CheckFailed);
        return false;
    }
    // The payment comes before Init, so listeners to the LGEventFactoryUnlock that Init broadcasts
    // already see the reduced balance.
    payer->AddCoin(-UnlockCost(facID));
    FactoryOfID(facID)->Init();
    return true;
}

CheckResult FactoryDataMgr::CanUnlock(int facID) {
    return CanUnlockFrom(facID, PreviousBalance(facID));
}

bool FactoryDataMgr::TryUnlock(int facID) {
    return TryUnlockFrom(facID, PreviousBalance(facID));
}

// The player enters from the factory that paid, so the carry-over copies the paid balance
// (coming back from a peek at the next factory must not leave the direction pointing there).
bool FactoryDataMgr::UnlockAndEnter(int facID) {
    if (!TryUnlock(facID)) return false;
    // With the default base, unlocking factory 2 from 2,500,000 coins leaves 500,000 in factory 1,
    // and the next set-up gives factory 2 those 500,000.
    MoveTo(facID, true);
    Brisk::Send::SendMsg(Brisk::SendType::FactoryChange);
    return true;
}

CheckResult FactoryDataMgr::CanUnlockByGlobal(int facID) {
    // The payer is the balance CoinMgr has in use, which need not be the global one. Once
    // EnableFacCoin has been given this registry, it is the balance of the factory on screen, so
    // UnlockCurWorld charges the same factory it unlocks.
    return CanUnlockFrom(facID, CoinMgr::Instance()->mCoinBean());
}

bool FactoryDataMgr::TryUnlockByGlobal(int facID) {
    return TryUnlockFrom(facID, CoinMgr::Instance()->mCoinBean());
}

bool FactoryDataMgr::UnlockCurWorld() {
    if (!TryUnlockByGlobal(CurFacID())) return false;
    Brisk::Send::SendMsg(Brisk::SendType::FactoryChange);
    return true;
}

void FactoryDataMgr::DebugUnlock(int facID) {
    FactoryInfo* target = FactoryOfID(facID);
    if (target && !target->IsUnlock()) target->Init();
}

void FactoryDataMgr::DebugUnlockAndEnter(int facID) {
    DebugUnlock(facID);
    // A jump over several factories still carries from the direct neighbour: going from 2 to 6
    // reads factory 5, and nothing is carried if factory 5 was not created yet.
    if (facID != CurFacID()) MoveTo(facID, facID > CurFacID());
    Brisk::Send::SendMsg(Brisk::SendType::FactoryChange);
}

// ---- The facade ----

double FactoryDataMgr::IncomeBasePerSec() {
    FactoryInfo* current = CurFactoryInfo();
    return current ? current->IncomeBasePerSec() : 0.0;
}

double FactoryDataMgr::IncomePerSec() {
    FactoryInfo* current = CurFactoryInfo();
    return current ? current->IncomePerSec() : 0.0;
}

int FactoryDataMgr::CurMaxHeroLevel() {
    FactoryInfo* current = CurFactoryInfo();
    return current ? current->CurMaxHeroLevel() : 1;
}

std::string FactoryDataMgr::CurMaxHeroShowPrefab() {
    FactoryInfo* current = CurFactoryInfo();
    if (!current) return {};
    return EconomyTuning::Current().ProjectResPath("ShowHero/" +
                                                   current->GetShowHeroByLevel(CurMaxHeroLevel()));
}

CoinBean* FactoryDataMgr::mCoinBean() {
    FactoryInfo* current = CurFactoryInfo();
    // On null, CoinMgr logs an error and falls back to the global balance.
    return current ? current->mCoinBean.get() : nullptr;
}

float FactoryDataMgr::mBannerPosY() const {
    return DataMgr::Instance()->mBannerHeight();
}

}  // namespace Kiln
