/*
 * Runs one board through its pooled life: SetData tilts it, notes its rest height and leaves it
 * inactive, SetAvailable then picks its look, and ClearData puts height and tilt back. A trigger
 * contact only starts the flash and the dip; StepShake moves both on by the current time step.
 * Each SetData needs a ClearData before the next one, because the tilt is added to the rotation
 * the board already has.
 */
#include "world/JumpBoard.h"

#include <algorithm>

#include "data/LaunchTuning.h"
#include "data/SoundFx.h"
#include "engine/render/MeshRenderer.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "world/Layout.h"
#include "world/WorldRes.h"

namespace Kiln {

namespace {
constexpr float kPressDepth = 0.2f;
constexpr float kPressHalfTime = 0.05f;

float BoardAngle() {
    return LaunchTuning::Current().mBoardAngle;
}
}  // namespace

void JumpBoard::LoadFields(const engine::FieldReader& fields) {
    mMaterial = fields.String("mMaterial", mMaterial);
    mIsEnableShake = fields.Bool("mIsEnableShake", mIsEnableShake);
}

void JumpBoard::SetData(FactoryType factoryType, Layout* layout) {
    mFacType = factoryType;
    mLayout = layout;
    mBoxCollider = gameObject().GetComponent<engine::BoxCollider>();
    Tilt(1.f);
    mInitPosY = transform().localPosition().y;
    mTargetPosY = mInitPosY - kPressDepth;
    if (!mIsInited)
        if (engine::MeshRenderer* mesh = Mesh()) mOnColor = mesh->material.color;
    SetAvailable(false, false);
    mIsInited = true;
}

// Type E turns the board about its up axis, type D tips it about x; sign -1 undoes it.
void JumpBoard::Tilt(float sign) {
    // The undo reads the angle afresh, so it cancels the tilt only if the tuning and mFacType are
    // still what they were at set-up.
    const float angle = BoardAngle();
    if (mFacType == FactoryType::E) {
        transform().Rotate(engine::math::kUp, -angle * sign, engine::Space::Self);
    } else if (mFacType == FactoryType::D) {
        engine::Vec3 euler = transform().localEulerAngles();
        euler.x += angle * sign;
        transform().SetLocalEulerAngles(euler);
    }
}

void JumpBoard::SetAvailable(bool isActive, bool isPlayVfx) {
    mIsActivated = isActive;
    mShownMaterial = isActive ? mMaterial : (mLayout ? mLayout->mBoardMaterial : std::string());
    // A flash still running is dropped before the recolour, so the board starts in the plain
    // colour of its new state.
    mFlash = 0.f;
    ShowColor();
    if (isActive && isPlayVfx) PlayUpgradeVfx();
}

engine::MeshRenderer* JumpBoard::Mesh() {
    // A missing renderer is not remembered: the lookup runs again on each call until one turns up.
    if (!mMesh) mMesh = gameObject().GetComponent<engine::MeshRenderer>();
    return mMesh;
}

// Paying boards in their colour (lit up while a flash lasts), the others faded to grey.
void JumpBoard::ShowColor() {
    engine::MeshRenderer* mesh = Mesh();
    if (!mesh) return;
    const glm::vec4 grey{0.78f, 0.78f, 0.8f, mOnColor.a};
    const glm::vec4 white{1.f, 1.f, 1.f, mOnColor.a};
    // An inactive board goes three quarters of the way to grey: a red of 1.0 becomes 0.25 + 0.75 *
    // 0.78 = 0.835. An active one at full flash goes 0.6 of the way to white, so 0.5 becomes 0.8.
    mesh->material.color =
        !mIsActivated ? glm::mix(mOnColor, grey, 0.75f) : glm::mix(mOnColor, white, kFlashStrength * mFlash);
}

void JumpBoard::ShowRenderer(bool show) {
    if (engine::MeshRenderer* mesh = Mesh()) mesh->SetEnabled(show);
}

engine::GameObject* JumpBoard::SpawnVfx(const std::string& name, engine::GameObject* previous) {
    // The old effect goes back before a new one is taken, so a board holds at most one of each
    // kind.
    RecycleWorld(previous);
    engine::GameObject* fx = SpawnWorld("FX", name, &transform());
    if (!fx) return nullptr;
    const bool centred =
        mFacType == FactoryType::A || mFacType == FactoryType::B || mFacType == FactoryType::C;
    if (centred && mBoxCollider) fx->transform().SetPosition(mBoxCollider->worldCenter());
    return fx;
}

void JumpBoard::PlayUpgradeVfx() {
    mUpgradeVFX = SpawnVfx(mLayout ? mLayout->mBoardUpgradeVfxName : std::string(), mUpgradeVFX);
}

void JumpBoard::PlayBornVFX() {
    mBornVFX = SpawnVfx(mLayout ? mLayout->mBoardBornVfxName : std::string(), mBornVFX);
}

void JumpBoard::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Hero")) return;
    // Flash and dip are decided apart: a hit during a dip relights the flash but restarts neither
    // the dip nor its sound, and an inactive board dips without flashing.
    if (mIsActivated && mIsInited && gameObject().activeInHierarchy()) {
        mFlash = 1.f;
        ShowColor();
    }
    if (!mIsEnableShake || !mIsInited || mIsShaking) return;
    if (!gameObject().activeInHierarchy()) return;
    mIsShaking = true;
    mShakeTime = 0.f;
    SoundFx::Play(SoundKind::Hit);
}

// Down and back up over two half times. It moves the board's trigger, so it advances in the
// balls' sub-steps: the next ball meets the board where game time has it at any frame rate.
void JumpBoard::StepShake() {
    if (mFlash > 0.f) {
        mFlash = std::max(0.f, mFlash - engine::Time::DeltaTime() / kFlashSeconds);
        ShowColor();
    }
    if (!mIsShaking) return;
    mShakeTime += engine::Time::DeltaTime();
    const bool down = mShakeTime < kPressHalfTime;
    // With rest height 1.0 and target 0.8, k is 0.5 at 0.025 s going down and at 0.075 s coming
    // up, both giving 0.9. The clamp makes a step that overshoots 0.1 s land exactly on the rest
    // height.
    const float k = std::min((down ? mShakeTime : mShakeTime - kPressHalfTime) / kPressHalfTime, 1.f);
    engine::Vec3 p = transform().localPosition();
    p.y = down ? mInitPosY + (mTargetPosY - mInitPosY) * k : mTargetPosY + (mInitPosY - mTargetPosY) * k;
    transform().SetLocalPosition(p);
    if (mShakeTime >= 2.f * kPressHalfTime) mIsShaking = false;
}

void JumpBoard::ClearData() {
    const bool wasInited = mIsInited;
    mIsInited = false;
    StopAllRoutines();
    mIsShaking = false;
    if (wasInited) {  // a second clear must not undo the tilt twice
        // A clear in mid-dip would otherwise leave the board low, and the next SetData would take
        // that as its rest height.
        engine::Vec3 p = transform().localPosition();
        p.y = mInitPosY;
        transform().SetLocalPosition(p);
        Tilt(-1.f);
    }
    SetAvailable(false, false);
    RecycleWorld(mBornVFX);
    RecycleWorld(mUpgradeVFX);
    // Dropped so that the next SpawnVfx does not recycle an effect the pool may have handed to
    // another owner.
    mBornVFX = nullptr;
    mUpgradeVFX = nullptr;
}

}  // namespace Kiln
