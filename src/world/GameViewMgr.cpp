/*
 * Keeps a single Factory view in step with the current factory and passes game events on to it.
 * The view is first built when the Ready sub-status arrives, refilled or replaced on a factory
 * change, and rebuilt after a level-up. Events that carry a factory ID go through ViewOf, which
 * drops those for a factory not on show. Init connects the listeners and OnDestroy disconnects the
 * same set.
 */
#include "world/GameViewMgr.h"

#include "data/DataMgr.h"
#include "economy/FactoryDataMgr.h"
#include "engine/scene/GameObject.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/Send.h"
#include "world/Factory.h"
#include "world/WorldRes.h"

namespace Kiln {

void GameViewMgr::Init() {
    // A second call would register the handlers twice.
    if (mInited) return;
    mInited = true;
    sCurrent = this;
    mStatusToken = DataMgr::Instance()->ActGameStatusChange.Connect(
        [this](const GameStatusData& d) { OnStatusChange(d); });
    Brisk::Send::RegisterMsg(Brisk::SendType::FactoryChange, this, &GameViewMgr::OnFactoryChange);
    Listen(true);
}

// Both halves must name the same handlers: one added but not removed would stay registered after
// this object is destroyed.
void GameViewMgr::Listen(bool listen) {
    using Brisk::EventManager;
    if (listen) {
        EventManager::AddListener(this, &GameViewMgr::OnFactoryUpLevel);
        EventManager::AddListener(this, &GameViewMgr::OnEarnCoin);
        EventManager::AddListener(this, &GameViewMgr::OnAddHero);
        EventManager::AddListener(this, &GameViewMgr::OnReloadHero);
        EventManager::AddListener(this, &GameViewMgr::OnMergeHero);
        EventManager::AddListener(this, &GameViewMgr::OnReloadLayout);
        EventManager::AddListener(this, &GameViewMgr::OnAddPin);
        return;
    }
    EventManager::RemoveListener(this, &GameViewMgr::OnFactoryUpLevel);
    EventManager::RemoveListener(this, &GameViewMgr::OnEarnCoin);
    EventManager::RemoveListener(this, &GameViewMgr::OnAddHero);
    EventManager::RemoveListener(this, &GameViewMgr::OnReloadHero);
    EventManager::RemoveListener(this, &GameViewMgr::OnMergeHero);
    EventManager::RemoveListener(this, &GameViewMgr::OnReloadLayout);
    EventManager::RemoveListener(this, &GameViewMgr::OnAddPin);
}

void GameViewMgr::OnDestroy() {
    // Cleared only if it still points here, so another manager that has since become current keeps
    // its place.
    if (sCurrent == this) sCurrent = nullptr;
    if (!mInited) return;
    // DataMgr may already be gone at this point, and its signal with it.
    if (DataMgr::HasInstance()) DataMgr::Instance()->ActGameStatusChange.Disconnect(mStatusToken);
    Brisk::Send::UnregisterMsg(Brisk::SendType::FactoryChange, this, &GameViewMgr::OnFactoryChange);
    Listen(false);
    mInited = false;
}

void GameViewMgr::LogicUpdate() {
    if (mCurFacView) mCurFacView->LogicUpdate();
}

// A view that exists blocks a rebuild on later Ready states. If building failed, mCurFacView is
// still null and the next Ready tries again.
void GameViewMgr::OnStatusChange(const GameStatusData& data) {
    if (data.NewSubStatus != GameSubStatus::Ready || mCurFacView) return;
    InitFactory();
}

void GameViewMgr::InitFactory() {
    FactoryDataMgr* registry = FactoryDataMgr::Instance();
    if (registry) mCurFacView = CreateView(registry->CurFactoryInfo());
}

// Returns null when the info has no factory reference or the spawned object has no Factory
// component; such an object is recycled at once.
Factory* GameViewMgr::CreateView(FactoryInfo* factoryInfo) {
    if (!factoryInfo || !factoryInfo->mRefFactory) return nullptr;
    engine::GameObject* object = SpawnWorld("Factory", factoryInfo->mRefFactory->PrefabName, &transform());
    Factory* view = object ? object->GetComponent<Factory>() : nullptr;
    if (!view) {
        RecycleWorld(object);
        return nullptr;
    }
    SetUp(*view, factoryInfo);
    return view;
}

// Serves new and refilled views alike, so mSetUpCount rises in both cases.
void GameViewMgr::SetUp(Factory& view, FactoryInfo* info) {
    view.SetData(info);
    ++mSetUpCount;
}

void GameViewMgr::OnFactoryChange(const Brisk::BroadcastArgs&) {
    FactoryDataMgr* registry = FactoryDataMgr::Instance();
    // With no view yet there is nothing to change; the first one is left to the Ready status.
    if (!registry || !mCurFacView) return;
    FactoryInfo* current = registry->CurFactoryInfo();
    // Compares the info objects, not their IDs. The same object means the view can be filled again
    // in place; a different one needs its own prefab, so the old view is cleared and another is
    // spawned.
    if (mCurFacView->mFacInfo == current) {
        SetUp(*mCurFacView, current);
        return;
    }
    mCurFacView->ClearData();
    mCurFacView = CreateView(current);
}

// Null covers three cases: no view, a view without info, and a view of another factory.
Factory* GameViewMgr::ViewOf(int factoryID) const {
    if (!mCurFacView || !mCurFacView->mFacInfo) return nullptr;
    return mCurFacView->mFacInfo->RefFactoryID() == factoryID ? mCurFacView : nullptr;
}

void GameViewMgr::OnFactoryUpLevel(const Brisk::LGEventFactoryUpLevel& evt) {
    if (!ViewOf(evt.mFactoryID)) return;
    mCurFacView->ClearData();
    // InitFactory assigns nothing when there is no registry, so without this the pointer would
    // still lead to the cleared view.
    mCurFacView = nullptr;
    InitFactory();
}

void GameViewMgr::OnEarnCoin(const Brisk::LGEventEarnCoin& evt) {
    // The amount is passed along, but TriggerHero does not use it.
    if (Factory* view = ViewOf(evt.mFactoryID)) view->TriggerHero(evt.mTargetID, evt.mCoin);
}

void GameViewMgr::OnAddHero(const Brisk::LGEventAddHero& evt) {
    if (Factory* view = ViewOf(evt.mFactoryID)) view->AddHeroView(evt.mHeroID);
}

void GameViewMgr::OnReloadHero(const LGEventReloadHero& evt) {
    if (Factory* view = ViewOf(evt.mFactoryID)) view->OnReloadHero(evt.mHeroID);
}

void GameViewMgr::OnMergeHero(const Brisk::LGEventMergeHero& evt) {
    if (Factory* view = ViewOf(evt.mFactoryID)) view->OnMergeHero(evt.mNewHeroID, evt.mDelHeroIds);
}

void GameViewMgr::OnReloadLayout(const LGEventReloadLayout& evt) {
    if (Factory* view = ViewOf(evt.mFactoryID)) view->OnReloadLayout();
}

void GameViewMgr::OnAddPin(const LGEventAddPin& evt) {
    // The event supplies only the factory ID here; AddPinView takes no argument.
    if (Factory* view = ViewOf(evt.mFactoryID)) view->AddPinView();
}

}  // namespace Kiln
