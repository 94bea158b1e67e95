/*
 * Builds, steps and tears down the on-screen view of one factory model: its board, balls, merges
 * and camera values, with hooks into the drop game. SetData binds a model and creates the views,
 * LogicUpdate and StepLaps advance them, and ClearData unbinds everything before the object goes
 * back to the pool. An upgrade swaps boards through OnReloadLayout, which parks the old board in
 * mNeedClearLayouts until the frame ends. Both mFacInfo and mLayout can be null between these
 * calls.
 */
#include "world/Factory.h"

#include "world/UserDrag.h"

#include "data/DataMgr.h"
#include "data/LaunchTuning.h"
#include "data/ViewSeams.h"
#include "data/refs/RefLayout.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "world/CameraMgr.h"
#include "world/Hero.h"
#include "world/Layout.h"
#include "world/MergeAnimProxy.h"
#include "world/WorldRes.h"
#include "world/WorldSeams.h"

namespace Kiln {

namespace {
engine::Transform* TransformOf(engine::GameObject* object) {
    return object ? &object->transform() : nullptr;
}
}  // namespace

Factory::Factory() = default;
Factory::~Factory() = default;

void Factory::LoadFields(const engine::FieldReader& fields) {
    mMergeBallPos = TransformOf(fields.Object("mMergeBallPos"));
    mMergeEffect = fields.Object("mMergeEffect");
    mAllHeroes = TransformOf(fields.Object("mAllHeroes"));
    mBackGroundTex = fields.String("mBackGroundTex");
    mEffectForAddNumStr = fields.String("mEffectForAddNumStr");
    mEffectForAddNums = TransformOf(fields.Object("mEffectForAddNums"));
}

FactoryType Factory::FacType() const {
    return mFacInfo && mFacInfo->mRefFactory ? mFacInfo->mRefFactory->FactoryType : FactoryType::A;
}

void Factory::SetData(FactoryInfo* factoryInfo) {
    FactoryDataMgr* registry = FactoryDataMgr::Instance();
    // The top-up comes before ShowNewWorldWindow asks CanUnlock, and the carry-over only after it.
    if (registry) registry->ApplyCoinTopUp();
    // Shown again after an unlock: the old views would keep paying from the scene.
    if (mFacInfo) ClearAllHeroes();
    mFacInfo = factoryInfo;
    CreateLayoutView(false);
    // Needs the board first: CreateLayoutView moves mAllHeroes, the balls' parent, to the board's
    // born point.
    CreateQueueHeros();
    gameObject().SetActive(true);
    ShowNewWorldWindow();
    ResetCamera();
    if (LaunchTuning::Current().mIsFarAwayCameraWhenUpgrade) AdjustCamera();
    if (registry) registry->ApplyCoinCarryOver();
    RebuildMergePosList();
    // The hooks are static, so the factory set up last is the one the model reaches.
    InstallDeputySeams(true);
    // A sideways drag turns the factory on screen.
    if (UserDrag::HasInstance())
        UserDrag::Instance()->SetRotateFactory([this](float angle) { RotateFactory(angle); });
}

void Factory::ShowNewWorldWindow() {
    if (!mFacInfo) return;
    if (mFacInfo->IsUnlock()) {
        ViewSeams::CloseWindow("NewWorldWindow");
        return;
    }
    FactoryDataMgr* registry = FactoryDataMgr::Instance();
    if (!registry) return;
    const int id = mFacInfo->RefFactoryID();
    WorldSeams::OpenNewWorldWindow(registry->CanUnlock(id).mSuccess, registry->UnlockCost(id));
}

void Factory::ResetCamera() {
    mCamera.mBackGroundTex = mBackGroundTex;
    const bool f = FacType() == FactoryType::F;
    const LaunchTuning& tuning = LaunchTuning::Current();
    mCamera.mFieldOfView = f ? tuning.mWorldFCameraInitFOV : tuning.mDefaultCameraInitFOV;
}

// Stores world positions in the launched tuning, where mMergePos looks first. They are a snapshot
// and do not follow a factory that moves later.
void Factory::RebuildMergePosList() {
    LaunchTuning* launch = LaunchTuning::Launched();
    if (!launch || !mMergeBallPos) return;
    std::vector<engine::Vec3>& list = launch->mMergePosList;
    list.clear();
    for (engine::Transform* child : mMergeBallPos->children())
        list.push_back(child->position());
}

// Levels count from 1 and the list from 0, so level 3 reads entry 2. If the list is too short, the
// child of mMergeBallPos with that index is used, then the factory's own position. Without a
// model, entry 0 is read.
engine::Vec3 Factory::mMergePos() const {
    const int index = mFacInfo ? mFacInfo->mLayoutLevel() - 1 : 0;
    const auto& list = LaunchTuning::Current().mMergePosList;
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<std::size_t>(index)];
    if (mMergeBallPos && index >= 0 && index < mMergeBallPos->childCount())
        return mMergeBallPos->GetChild(index)->position();
    return transform().position();
}

// Without a camera rig (views built bare in tools) the factory's parent stands in.
engine::Transform* Factory::MergeAnchor() const {
    if (CameraMgr::HasInstance() && CameraMgr::Instance()->mMergePos) return CameraMgr::Instance()->mMergePos;
    return transform().parent() ? transform().parent() : &transform();
}

void Factory::CreateLayoutView(bool isUpgrade) {
    // An existing board blocks a new one, so a caller that wants a replacement must null mLayout
    // first, as OnReloadLayout does.
    if (mLayout || !mFacInfo || !mFacInfo->mRefLayout) return;
    const auto& row = mFacInfo->mRefLayout;
    engine::Log::Info("CreateLayoutView level " + std::to_string(row->LayoutID));
    engine::GameObject* board = SpawnWorld("Layout", row->PrefabName, &transform());
    Layout* layout = board ? board->GetComponent<Layout>() : nullptr;
    if (!layout) {
        if (board) engine::Log::Error("CreateLayoutView: " + row->PrefabName + " has no Layout");
        RecycleWorld(board);
        return;
    }
    board->transform().SetLocalPosition(engine::Vec3(0.f));
    board->transform().SetLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    mLayout = layout;
    layout->SetData(this, row, isUpgrade);
    if (mAllHeroes && layout->mBornPos) mAllHeroes->SetPosition(layout->mBornPos->position());
}

void Factory::OnReloadLayout() {
    engine::Log::Info("工厂View：OnReloadLayout");
    if (mLayout) mNeedClearLayouts.push_back(mLayout);
    mLayout = nullptr;
    CreateLayoutView(true);
    for (auto& [id, hero] : mHeros)
        hero->ResetLayout();
    // This also stops a ClearOldLayouts routine still waiting from an earlier upgrade in the same
    // frame. Its boards remain in mNeedClearLayouts, so the routine started below must come after
    // this call and clears them together with the newest one.
    RecycleNumEffects();
    if (mLayout && mLayout->mUpgradeVfx) mLayout->mUpgradeVfx->SetActive(true);
    if (!mNeedClearLayouts.empty()) StartRoutine(ClearOldLayoutsAtEndOfFrame(), "ClearOldLayouts");
}

engine::Routine Factory::ClearOldLayoutsAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    std::vector<Layout*> old;
    // Swapping empties the member before any board is cleared, so a board parked meanwhile waits
    // for the next routine and cannot disturb the loop.
    old.swap(mNeedClearLayouts);
    for (Layout* layout : old)
        layout->ClearData();
}

void Factory::AddPinView() {
    if (mLayout) mLayout->AddPinView();
}

void Factory::LogicUpdate() {
    // A step may take proxies out of the list, hence the backward walk and the second bounds
    // check. With three proxies, if step 2 empties the list, indices 1 and 0 are skipped.
    for (std::size_t i = mMergeAnims.size(); i-- > 0;)
        if (i < mMergeAnims.size()) mMergeAnims[i]->LogicUpdate();
    mFinishedAnims.clear();
    UpdateDeputyRound();
    RefitOnNewScreen();
}

void Factory::StepLaps() {
    if (mLayout) mLayout->StepBoards();
    const std::vector<Hero*>& heroes = mHeros.InIdOrder();
    for (std::size_t i = 0; i < heroes.size(); ++i)
        heroes[i]->StepLap();
}

void Factory::ClearData() {
    engine::Log::Info("BaseFactory ClearData FactoryID " +
                      std::to_string(mFacInfo ? mFacInfo->RefFactoryID() : 0) + " mHeros " +
                      std::to_string(mHeros.size()));
    // Must run while mFacInfo is still set, because ClearDeputyArea releases the round's drawn
    // heroes through it.
    if (mDeputyLayout) {
        ClearDeputyArea();
        EnableWorldControls(true);
    }
    InstallDeputySeams(false);
    mFacInfo = nullptr;
    // The drag callback captures this view, so it is dropped before the object is pooled.
    if (UserDrag::HasInstance()) UserDrag::Instance()->SetRotateFactory({});
    ClearMainBoard();
    RecycleNumEffects();
    mIsReadySettlement = false;
    RecycleWorld(&gameObject());
}

void Factory::ClearMainBoard() {
    ClearAllHeroes();
    ClearEarnTexts();
    ClearMergeAnims();
    if (mLayout) mLayout->ClearData();
    mLayout = nullptr;
    // Parked boards go at once here, and the emptied list leaves a pending end-of-frame routine
    // nothing to clear twice.
    std::vector<Layout*> old;
    old.swap(mNeedClearLayouts);
    for (Layout* layout : old)
        layout->ClearData();
}

void Factory::RecycleNumEffects() {
    StopAllRoutines();
    if (!mEffectForAddNums) return;
    // Works on a copy, since recycling a child may change the parent's own list.
    std::vector<engine::Transform*> children = mEffectForAddNums->children();
    for (engine::Transform* child : children)
        RecycleWorld(&child->gameObject());
}

}  // namespace Kiln
