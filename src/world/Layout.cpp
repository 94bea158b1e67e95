/*
 * Sets up the board of one level and drives what moves on it. SetData fills mJumpBoardsList, at
 * once on a normal load or over several frames after an upgrade. The pin count is an index into
 * that list, so the order of appending decides which boards are active. ClearData undoes the
 * set-up and gives the object back to the pool, so SetData has to run again before the next use.
 */
#include "world/Layout.h"

#include <vector>

#include "data/refs/RefLayout.h"
#include "economy/FactoryInfo.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/path/Spline.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "world/Factory.h"
#include "world/Hero.h"
#include "world/JumpBoard.h"
#include "world/WorldRes.h"

namespace Kiln {

namespace {
constexpr float kPressDepth = 0.2f;
constexpr float kPressHalfTime = 0.1f;
constexpr float kBoardBornGap = 0.1f;

engine::Transform* TransformOf(engine::GameObject* object) {
    return object ? &object->transform() : nullptr;
}

// Looks at direct children only and stops at the first tagged one. The result is null if there is
// none or it has no collider, and IsBelowCatchFloor then answers false.
engine::Collider* FindCatchFloor(const engine::Transform& layout) {
    for (int i = 0; i < layout.childCount(); ++i) {
        engine::GameObject& child = layout.GetChild(i)->gameObject();
        if (child.CompareTag("TriggerFloor")) return child.GetComponent<engine::Collider>();
    }
    return nullptr;
}
}  // namespace

void Layout::LoadFields(const engine::FieldReader& fields) {
    mModel = TransformOf(fields.Object("mModel"));
    mHitVFX = fields.Object("mHitVFX");
    mTrampoline = TransformOf(fields.Object("mTrampoline"));
    mCatchFloor = FindCatchFloor(transform());
    mUpgradeVfx = fields.Object("mUpgradeVfx");
    mBoardUpgradeVfxName = fields.String("mBoardUpgradeVfxName", "FX_PinActivate");
    mBoardBornVfxName = fields.String("mBoardBornVfxName", "FX_PinBorn");
    mBoardMaterial = fields.String("mBoardMaterial", "Mat_BoardOff");
    mCurvySpline = fields.ComponentRef<engine::Spline>("mCurvySpline");
    mCurvySplineReturn = fields.ComponentRef<engine::Spline>("mCurvySplineReturn");
    mBornPos = TransformOf(fields.Object("mBornPos"));
    mQueuePos = TransformOf(fields.Object("mQueuePos"));
    mSplineStartPos = TransformOf(fields.Object("mSplineStartPos"));
    mRisePos = TransformOf(fields.Object("mRisePos"));
}

int Layout::FactoryID() const {
    const FactoryInfo* info = mBaseFactory ? mBaseFactory->mFacInfo : nullptr;
    return info ? info->RefFactoryID() : 0;
}

void Layout::SetData(Factory* baseFactory, std::shared_ptr<RefLayout> refLayout, bool isUpgrade) {
    engine::Log::Info("Layout SetData " + std::to_string(refLayout ? refLayout->LayoutID : 0));
    mBaseFactory = baseFactory;
    mRefLayout = std::move(refLayout);
    mLevel = mBaseFactory && mBaseFactory->mFacInfo ? mBaseFactory->mFacInfo->mLayoutLevel() : 0;
    // Both paths below append, so boards left from an earlier set-up would shift every index.
    mJumpBoardsList.clear();
    if (isUpgrade) {
        // Raised before the routine starts, so that AddPinView accepts a pin whose board is still
        // to come.
        mBuilding = true;
        StartRoutine(SetJumpBoardListRoutine(), "SetJumpBoardListRoutine");
    } else {
        SetJumpBoardList();
    }
    if (mTrampoline) {
        mIsShaking = false;
        mInitZ = mTrampoline->localPosition().z;
        mTargetZ = mInitZ - kPressDepth;
    }
}

void Layout::AddGroup(int group, bool showRenderer) {
    if (!mModel || group >= mModel->childCount()) return;
    engine::Transform* parent = mModel->GetChild(group);
    const FactoryType type = mBaseFactory ? mBaseFactory->FacType() : FactoryType::A;
    // Children c0, c1, c2 are appended as c2, c1, c0. The upgrade routine walks its group
    // backwards too, so a board gets the same index on either path.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        auto* board = parent->GetChild(i)->gameObject().GetComponent<JumpBoard>();
        if (!board) continue;
        board->SetData(type, this);
        mJumpBoardsList.push_back(board);
        if (showRenderer) board->ShowRenderer(true);
    }
}

void Layout::SetJumpBoardList() {
    const int groups = mModel ? mModel->childCount() : 0;
    for (int g = 0; g < groups; ++g)
        AddGroup(g, true);
    // Comes after the last group, since SetData leaves each board inactive and the indexes must be
    // final.
    CreatePinsView();
}

// The template shows group 1's boards; they are hidden first so that they appear one by one.
engine::Routine Layout::SetJumpBoardListRoutine() {
    AddGroup(0, false);
    CreatePinsView();
    engine::Transform* group1 = mModel && mModel->childCount() > 1 ? mModel->GetChild(1) : nullptr;
    // A copy of the child list, because the walk below is suspended many times and must not depend
    // on the live one.
    std::vector<engine::Transform*> slots = group1 ? group1->children() : std::vector<engine::Transform*>{};
    for (engine::Transform* slot : slots)
        if (auto* board = slot->gameObject().GetComponent<JumpBoard>()) board->ShowRenderer(false);
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        JumpBoard* board = PlaceNewBoard(**it);
        if (!board) continue;
        co_await engine::NextFrame{};
        board->ShowRenderer(true);
        // Each board takes one frame plus this gap, so five boards need a little over half a
        // second. ClearData can stop the routine at either wait.
        co_await engine::WaitSeconds{kBoardBornGap};
    }
    mBuilding = false;
    MoveCameraForLevel();
}

// A pin bought while the boards are still being placed finds its board here, with its effect.
JumpBoard* Layout::PlaceNewBoard(engine::Transform& slot) {
    auto* board = slot.gameObject().GetComponent<JumpBoard>();
    if (!board) return nullptr;
    board->SetData(mBaseFactory ? mBaseFactory->FacType() : FactoryType::A, this);
    mJumpBoardsList.push_back(board);
    board->PlayBornVFX();
    // The board just appended has index size - 1, and indexes 0 to the pin count are active. With
    // 4 pins the fifth board (index 4) lights up and the sixth stays off.
    if (static_cast<int>(mJumpBoardsList.size()) - 1 <= PinCount()) board->SetAvailable(true, true);
    return board;
}

int Layout::BoardSlots() const {
    int slots = 0;
    // Counts every child, with or without a JumpBoard, so the list can end up shorter than this.
    for (int g = 0; mModel && g < mModel->childCount(); ++g)
        slots += mModel->GetChild(g)->childCount();
    return slots;
}

int Layout::PinCount() const {
    return mBaseFactory && mBaseFactory->mFacInfo ? mBaseFactory->mFacInfo->mCurPinNum() : 0;
}

void Layout::MoveCameraForLevel() {
    if (mBaseFactory) mBaseFactory->MoveCameraAfterUpgrade(mLevel);
}

void Layout::CreatePinsView() {
    const int pins = PinCount();
    // Zero pins still leave board 0 active; three pins light boards 0 to 3. No effect plays, as
    // this only restores a known state.
    for (int i = 0; i < static_cast<int>(mJumpBoardsList.size()); ++i)
        mJumpBoardsList[static_cast<std::size_t>(i)]->SetAvailable(i <= pins, false);
}

void Layout::AddPinView() {
    // Expects the pin count to be raised already: going from 2 to 3 pins lights index 3, and the
    // boards before it keep their state.
    const int pins = PinCount();
    const int count = static_cast<int>(mJumpBoardsList.size());
    if (pins >= 0 && pins < count) {
        mJumpBoardsList[static_cast<std::size_t>(pins)]->SetAvailable(true, true);
        return;
    }
    // The upgrade routine has not placed this board yet; it activates it when it does.
    if (mBuilding && mModel && pins < BoardSlots()) return;
    engine::Log::Warning("第" + std::to_string(FactoryID()) + "世界AddPinView方法中" + gameObject().name +
                         "试图超出数值范围，索引值：" + std::to_string(pins) + "，当前数值长度：" +
                         std::to_string(count));
}

void Layout::SetQueuePos(Hero& hero, int index) const {
    if (!mQueuePos || index < 0 || index >= mQueuePos->childCount()) return;
    hero.transform().SetPosition(mQueuePos->GetChild(index)->position());
}

void Layout::StepBoards() {
    for (JumpBoard* board : mJumpBoardsList)
        if (board) board->StepShake();
}

void Layout::PlayHitVFX() {
    if (mHitVFX) mHitVFX->SetActive(true);
    // The effect is switched on at each hit, but a press already under way runs to its end instead
    // of starting over.
    if (!mTrampoline || mIsShaking) return;
    mIsShaking = true;
    StartRoutine(PressTrampoline(), "PressTrampoline");
}

engine::Routine Layout::PressTrampoline() {
    // Leg 0 presses and leg 1 returns. With frames of 0.03 s a leg takes four of them: k is 0.3,
    // 0.6, 0.9, then 1.2 cut to 1, so z ends exactly on the leg's goal.
    for (int leg = 0; leg < 2; ++leg) {
        const float from = leg == 0 ? mInitZ : mTargetZ;
        const float to = leg == 0 ? mTargetZ : mInitZ;
        for (float t = 0.f; t < kPressHalfTime;) {
            co_await engine::NextFrame{};
            t += engine::Time::DeltaTime();
            const float k = t / kPressHalfTime > 1.f ? 1.f : t / kPressHalfTime;
            engine::Vec3 p = mTrampoline->localPosition();
            p.z = from + (to - from) * k;
            mTrampoline->SetLocalPosition(p);
        }
    }
    mIsShaking = false;
}

bool Layout::IsBelowCatchFloor(float y) const {
    return mCatchFloor && y < mCatchFloor->bounds().min().y;
}

void Layout::ClearData() {
    for (JumpBoard* board : mJumpBoardsList)
        board->ClearData();
    mJumpBoardsList.clear();
    // Without this the upgrade routine would go on appending boards to the emptied list. A stopped
    // routine never reaches its last lines, so mBuilding and mIsShaking are lowered by hand here.
    StopAllRoutines();
    mBuilding = false;
    // Needs the factory, so it runs before the pointer is dropped.
    if (mBaseFactory) mBaseFactory->StopCameraMove();
    if (mTrampoline) {
        engine::Vec3 p = mTrampoline->localPosition();
        p.z = mInitZ;
        mTrampoline->SetLocalPosition(p);
        mIsShaking = false;
    }
    mBaseFactory = nullptr;
    mRefLayout.reset();
    // Stays last: from here on the object belongs to the pool.
    RecycleWorld(&gameObject());
}

}  // namespace Kiln
