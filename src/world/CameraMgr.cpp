/*
 * Holds the camera behind a follow point and recomputes its place every frame from that point, the
 * camera's rotation and a distance. Init builds the rig and records its starting values, which the
 * resets and the screen-shape rule work from. Afterwards LogicUpdate applies touch control, if a
 * mode is set, and then FollowStep places the camera. Framings, pull-backs and shakes therefore
 * change the follow point or the distance factors rather than the camera's position. Two routines
 * run beside this: one polls the screen's shape, the other animates a pull-back.
 */
#include "world/CameraMgr.h"

#include <cmath>

#include "data/LaunchTuning.h"
#include "data/RefEnums.h"
#include "economy/FactoryInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/TextFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "world/BackGroundPictures.h"
#include "world/PointerSource.h"

namespace Kiln {

namespace {

// Length of each half of the pull-back, first the distance and then the height.
constexpr float kFarAwaySeconds = 0.2f;

float ScreenRatio() {
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
}

engine::Transform* MakeChild(engine::Transform& parent, const char* name) {
    return &engine::GameObject::Create(name, &parent)->transform();
}

// A null camera is skipped, as the scene UI camera is optional.
void SetProjection(engine::Camera* camera, bool orthographic, float fov, float orth) {
    if (!camera) return;
    camera->orthographic = orthographic;
    camera->fieldOfView = fov;
    camera->orthographicSize = orth;
}

}  // namespace

// Runs once; later calls return at once. The order matters: the rig must exist before FixCamera
// poses it, and the starting values are recorded only after that pose.
void CameraMgr::Init() {
    if (mInited) return;
    mInited = true;
    BuildRig();
    FixCamera();
    mOrthographic = mCamera->orthographic;
    mOrthographicSize = mCamera->orthographicSize;
    // A local position of the follow point, which is why ResetPos writes it back with
    // SetLocalPosition.
    CameraBornPos = mCameraTargetPos;
    CameraBornEuler = mCameraEuler;
    mCameraBornDis = mCameraBaseDis = mCameraDis;
    mCameraBaseOrth = mCamera->orthographicSize;
    mCameraBaseFov = mCamera->fieldOfView;
    // Started after the base values are recorded: the first check computes the field of view from
    // mCameraBaseFov, which is 0 until then.
    StartRoutine(RatioRoutine(), "RefreshRatio");
    engine::Log::Info("CameraMgr init ratio " + engine::text::FloatToString(ScreenRatio()) + " " +
                      std::to_string(engine::Screen::height()) + "/" +
                      std::to_string(engine::Screen::width()));
}

// The scene may hand over its own objects; whatever is missing is made here.
void CameraMgr::BuildRig() {
    if (!mCameraFollow) mCameraFollow = MakeChild(transform(), "CameraFollow");
    if (!mMergePos) mMergePos = MakeChild(transform(), "MergePos");
    // Only a camera the scene tagged as the main one: the UI root's camera is not the world's.
    if (engine::Camera* main = engine::Camera::main();
        !mCamera && main && main->gameObject().CompareTag("MainCamera"))
        mCamera = main;
    if (!mCamera) {
        engine::GameObject* object = engine::GameObject::Create("Main Camera", &transform());
        object->tag = "MainCamera";
        mCamera = object->AddComponent<engine::Camera>();
    }
    // Sky blue fading to warm cream behind the board, and a soft key light from the upper left.
    if (!mCamera->gameObject().GetComponent<engine::CameraBackground>()) {
        auto* background = mCamera->gameObject().AddComponent<engine::CameraBackground>();
        background->top = {0.55f, 0.78f, 0.97f, 1.f};
        background->bottom = {0.98f, 0.94f, 0.85f, 1.f};
    }
    // A light already placed under the manager is kept and no second one is added.
    if (!gameObject().GetComponentInChildren<engine::Light>()) {
        engine::GameObject* sun = engine::GameObject::Create("Directional Light", &transform());
        sun->transform().SetEulerAngles({50.f, 30.f, 0.f});
        sun->AddComponent<engine::Light>()->intensity = 0.9f;
    }
}

void CameraMgr::FixCamera() {
    SetProjection(mCamera, mOrthographic, mFieldOfView, mOrthographicSize);
    SetProjection(mSceneUICamera, mOrthographic, mFieldOfView, mOrthographicSize);
    mCameraFollow->SetLocalPosition(mCameraTargetPos);
    mCameraTrans()->SetEulerAngles(mCameraEuler);
    mCameraBaseDis = mCameraDis;
    // Needs the rotation set above, because the camera is placed backwards along its own forward
    // direction.
    mCameraTrans()->SetPosition(mCameraFollow->position() - mCameraTrans()->forward() * mCameraDis);
}

// Polls for as long as the manager runs it. The check is not forced, so an unchanged shape costs
// one division and a comparison.
engine::Routine CameraMgr::RatioRoutine() {
    for (;;) {
        RefreshRatio(false);
        co_await engine::WaitSeconds{mRatioCheckInterval};
    }
}

// FollowStep and the touch control use the result without a null test, so they may run only once
// Init has made a camera.
engine::Transform* CameraMgr::mCameraTrans() const {
    return mCamera ? &mCamera->transform() : nullptr;
}

// ---- Per frame ----

void CameraMgr::LogicUpdate() {
    if (!mInited) return;
    if (mCtrlMode == CtrlMode::RotationFree || mCtrlMode == CtrlMode::RotationY)
        RotationControl();
    else if (mCtrlMode != CtrlMode::None)
        MoveControl();
    // Comes after the control step, so the camera reacts to this frame's drag and not to the last
    // one's.
    FollowStep();
}

void CameraMgr::FollowStep() {
    engine::Transform* cam = mCameraTrans();
    const float dis = mCameraBaseDis * mCameraDisScale * mCameraDisMul;
    const engine::Vec3 target = mCameraFollow->position() - cam->forward() * dis;
    // Only the modes that move the follow point ease the camera after it. While rotating, a
    // lagging position would let the follow point drift from the middle of the view.
    const bool smooth = mCtrlMode != CtrlMode::None && mCtrlMode != CtrlMode::RotationFree &&
                        mCtrlMode != CtrlMode::RotationY;
    if (smooth)
        cam->SetPosition(
            SmoothDamp(cam->position(), target, mRefFollowVelocity, mFollowDelay, engine::Time::DeltaTime()));
    else
        cam->SetPosition(target);
    // The public fields mirror the rig's real state from here on. mCameraDis includes the
    // multipliers, mCameraBaseDis does not, so the product is never fed back into itself.
    mCameraTargetPos = mCameraFollow->localPosition();
    mCameraDis = dis;
    mCameraEuler = cam->eulerAngles();
}

// ---- Projection ----

void CameraMgr::ResetFov(float fov) {
    // Leaves mCameraBaseFov alone, so the next RefreshRatio that recomputes the field of view
    // replaces this value.
    mFieldOfView = fov;
    if (mCamera) mCamera->fieldOfView = fov;
    if (mSceneUICamera) mSceneUICamera->fieldOfView = fov;
}

void CameraMgr::ResetOrth(float orth) {
    mOrthographicSize = orth;
    if (mCamera) mCamera->orthographicSize = orth;
    if (mSceneUICamera) mSceneUICamera->orthographicSize = orth;
}

// Scales the tangent of the half angle, since the visible height grows with the tangent and not
// with the angle. With base 35 on a 1080 x 2340 screen the ratio is 2.167, the factor 1.218 and
// the result about 42 degrees. Screens no taller than the standard keep the base.
float CameraMgr::FixedWidthFov(float baseFov, float ratio) const {
    if (!mIsFixedWidth || ratio <= mStandardRatio) return baseFov;
    const float halfRad = glm::radians(baseFov) * 0.5f;
    return glm::degrees(2.f * std::atan(ratio / mStandardRatio * std::tan(halfRad)));
}

void CameraMgr::RefreshRatio(bool isForce) {
    const float ratio = ScreenRatio();
    // Exact comparison works here because the same screen size gives the same quotient. Callers
    // that changed a base value or a scale must force the refresh, or it stops at this line.
    if (ratio == mLastRatio && !isForce) return;
    mLastRatio = ratio;
    if (mOrthographic) {
        float size = mCameraBaseOrth * mCameraOrthScale;
        // The orthographic size is a height, so it grows in plain proportion: 8 becomes about 9.7
        // at ratio 2.167.
        if (mIsFixedWidth && ratio > mStandardRatio) size *= ratio / mStandardRatio;
        if (size != mOrthographicSize) ResetOrth(size);
        return;
    }
    const float fov = FixedWidthFov(mCameraBaseFov, ratio);
    if (fov != mFieldOfView) ResetFov(fov);
}

// An orthographic picture does not change with distance, so there the size is scaled, with a
// forced refresh as the screen's shape is the same. In perspective the distance factor changes and
// FollowStep applies it.
void CameraMgr::ScaleScene(float multi) {
    if (multi == mCameraScale) return;
    mCameraScale = multi;
    if (mOrthographic) {
        mCameraOrthScale = multi;
        RefreshRatio(true);
    } else {
        mCameraDisScale = multi;
    }
}

void CameraMgr::ScaleByOrth(float multi) {
    // Only stored; the size follows when RefreshRatio next recomputes it in orthographic mode.
    mCameraOrthScale = multi;
}

void CameraMgr::ScaleByDis(float multi) {
    mCameraDisScale = multi;
}

// ---- Placement ----

void CameraMgr::SetCameraTargetPosY(float posY) {
    // The height is in world space, unlike the local position that ResetPos restores.
    if (!mCameraFollow) return;
    engine::Vec3 pos = mCameraFollow->position();
    pos.y = posY;
    mCameraFollow->SetPosition(pos);
}

void CameraMgr::SetCameraTargetPos(const engine::Vec3& pos) {
    if (mCameraFollow) mCameraFollow->SetPosition(pos);
}

void CameraMgr::SetCameraTargetEuler(const engine::Vec3& euler) {
    if (mCamera) mCameraTrans()->SetEulerAngles(euler);
}

void CameraMgr::SetCameraDisMul(float multi, float posY) {
    // The earlier pull-back must end first, or two routines would write the multiplier and the
    // height in turn.
    StopCameraFarAway();
    mTargetMul = multi;
    mTargetPosY = posY;
    mFarAwayRoutine = StartRoutine(FarAwayRoutine(multi, posY), "CameraFarAway");
}

// Starts from wherever the last pull-back left the rig, so a second one never jumps.
engine::Routine CameraMgr::FarAwayRoutine(float multi, float posY) {
    const float fromMul = mCameraDisMul;
    for (float t = 0.f; t < kFarAwaySeconds;) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        // The cap at 1 makes the last step land exactly on the target: with frames of 0.15 s the
        // shares are 0.75 and then 1.
        mCameraDisMul = glm::mix(fromMul, multi, std::min(t / kFarAwaySeconds, 1.f));
    }
    co_await engine::NextFrame{};
    // Read only now, so a move of the follow point during the first half is kept as the starting
    // height.
    const float fromY = mCameraFollow->position().y;
    for (float t = 0.f; t < kFarAwaySeconds;) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        SetCameraTargetPosY(glm::mix(fromY, posY, std::min(t / kFarAwaySeconds, 1.f)));
    }
    // Clears the handle so IsFarAwayRunning answers false after a normal finish too.
    mFarAwayRoutine = {};
}

// Leaves distance and height where the animation had brought them; nothing jumps to the target.
void CameraMgr::StopCameraFarAway() {
    if (mFarAwayRoutine) StopRoutine(mFarAwayRoutine);
    mFarAwayRoutine = {};
}

void CameraMgr::ResetPos() {
    if (!mCameraFollow) return;
    engine::Log::Info("CamraMgr ResetPos");
    mCameraFollow->SetLocalPosition(CameraBornPos);
}

void CameraMgr::ResetEuler() {
    if (!mCameraFollow) return;
    engine::Log::Info("CamraMgr ResetEuler");
    if (mCamera) mCameraTrans()->SetEulerAngles(CameraBornEuler);
}

// Replaces the base distance. The multipliers still apply, and the next FollowStep writes their
// product into mCameraDis.
void CameraMgr::ForceSetDis(float dis) {
    mCameraBaseDis = dis;
    mCameraDis = dis;
}

void CameraMgr::RotateCamera(float val) {
    if (mCamera) mCameraTrans()->RotateAround(transform().position(), engine::math::kUp, val);
}

void CameraMgr::Shake(float secs, float strength) {
    // Shakes the follow point, because FollowStep sets the camera's own position every frame and
    // would wipe out a shake applied there.
    if (mCameraFollow) engine::DOShakePosition(*mCameraFollow, secs, strength, 10, 90.f, false, true);
}

// ---- Framing of boards ----

CameraFraming CameraMgr::BoardFraming(const FactoryInfo& info) {
    // Without a launch (tools) the launch's own defaults apply.
    const LaunchTuning& tuning = LaunchTuning::Current();
    const int startF = tuning.mLevelOfStartScaleCameraInWorldF;
    const int level = info.mLayoutLevel();
    CameraFraming f;
    if (info.mRefFactory->FactoryType == FactoryType::F) {
        // Steps count from the start level inclusive: with a start of 5, level 4 gives 0, level 5
        // gives 1 and level 7 gives 3.
        const int k = level >= startF ? level - startF + 1 : 0;
        f.disMul = info.mInitCameraDisMul() + tuning.mCameraScaleIncrementInWorldF * k;
        f.posY = tuning.mWorldFCameraInitPosY + tuning.mCameraRiseIncrementInWorldF * k;
        f.txtScale = info.mInitFlyTxtScale() + info.mTxtScaleIncrement() * k;
        f.fov = tuning.mWorldFCameraInitFOV;
        return f;
    }
    // Level 1 is the unscaled board, so level 4 adds three increments.
    const int steps = level - 1;
    f.disMul = info.mInitCameraDisMul() + info.mCameraDisMulIncrement() * steps;
    f.posY = info.mInitCameraTargetPosY() + info.mCameraTargetYIncrement() * steps;
    f.txtScale = info.mInitFlyTxtScale() + info.mTxtScaleIncrement() * steps;
    f.fov = tuning.mDefaultCameraInitFOV;
    return f;
}

CameraFraming CameraMgr::DeputyFraming(const FactoryInfo& info) {
    CameraFraming f = BoardFraming(info);
    f.disMul = info.mDeputyCameraDisMul;
    // Only the height of the deputy position is used; the other two coordinates do not reach the
    // framing.
    f.posY = info.mDeputyCameraPosition.y;
    f.txtScale = info.mDeputyFlyTxtScale;
    return f;
}

// The game's FOV becomes the base of the fixed-width rule, so a tall screen widens it too and
// a later change of the screen's shape does not fall back to the FOV the rig started with.
void CameraMgr::ApplyFraming(const CameraFraming& framing) {
    // A pull-back still running would overwrite the new distance or height on its next frames.
    StopCameraFarAway();
    mCameraBaseFov = framing.fov;
    // Forced because the base changed while the screen's shape did not.
    RefreshRatio(true);
    mCameraDisMul = framing.disMul;
    SetCameraTargetPosY(framing.posY);
    // Places the camera within this call instead of waiting for the next LogicUpdate; before Init
    // there may be no rig to place.
    if (mInited) FollowStep();
}

// ---- Utilities ----

void CameraMgr::LookCamera(engine::Transform& obj) const {
    if (mCamera) engine::LookAtCamera(obj, *mCamera);
}

engine::Vec3 CameraMgr::WorldToScreenPoint(const engine::Vec3& world) const {
    return mCamera ? mCamera->WorldToScreenPoint(world) : engine::Vec3{0.f};
}

engine::Vec3 CameraMgr::ScreenToWorldPoint(const engine::Vec3& screen) const {
    return mCamera ? mCamera->ScreenToWorldPoint(screen) : engine::Vec3{0.f};
}

// The depth is the base distance without multipliers: with base 50 and multiplier 1.2 the camera
// stands 60 away, but the point is still taken at depth 50.
engine::Vec3 CameraMgr::ScreenToWorldPoint(float x, float y) const {
    return ScreenToWorldPoint(engine::Vec3{x, y, mCameraBaseDis});
}

// Without the picture the gradient stays behind the scene.
void CameraMgr::SetBackGround(const std::string& texture) {
    // Recorded before the camera test, so BackGround() reports the request even without a camera.
    mBackGround = texture;
    if (!mCamera) return;
    mCamera->clearFlags = engine::ClearFlags::DepthOnly;
    if (auto* background = mCamera->gameObject().GetComponent<engine::CameraBackground>())
        background->image = texture.empty() ? nullptr : BackGroundPicture(texture);
}

void CameraMgr::SetBackGroundColor(const glm::vec4& color) {
    // The name is cleared along with the picture, so BackGround() answers empty while a plain
    // colour is shown.
    mBackGround.clear();
    if (!mCamera) return;
    if (auto* background = mCamera->gameObject().GetComponent<engine::CameraBackground>())
        background->image = nullptr;
    mCamera->clearFlags = engine::ClearFlags::SolidColor;
    mCamera->backgroundColor = color;
}

// ---- Touch control of the camera (modes other than None) ----

float CameraMgr::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // A frame without time changes neither the value nor the velocity.
    if (dt <= 0.f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot: a critically damped spring only approaches.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        // Without this the leftover speed would push the value past the target on the next call.
        velocity = 0.f;
    }
    return result;
}

engine::Vec3 CameraMgr::SmoothDamp(const engine::Vec3& current, const engine::Vec3& target,
                                   engine::Vec3& velocity, float smoothTime, float dt) {
    engine::Vec3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, dt);
    // Each axis is damped and stopped at its target on its own.
    return out;
}

engine::Vec3 CameraMgr::MoveDirection(engine::Vec2 delta) const {
    const engine::Transform* cam = mCameraTrans();
    auto flat = [](engine::Vec3 v) {
        // Drops the vertical part and restores length 1, so a tilted camera drags as fast as a
        // level one. A direction pointing straight up or down has nothing left and becomes zero.
        v.y = 0.f;
        const float len = glm::length(v);
        return len > 0.00001f ? v / len : engine::Vec3{0.f};
    };
    const engine::Vec3 right = flat(cam->right());
    const engine::Vec3 forward = flat(cam->forward());
    switch (mCtrlMode) {
        case CtrlMode::X:
            return right * delta.x;
        case CtrlMode::Y:
            return engine::math::kUp * delta.y;
        case CtrlMode::Z:
            // Depth follows the vertical drag, as the screen has no third axis.
            return forward * delta.y;
        case CtrlMode::PlaneXZ:
            return right * delta.x + forward * delta.y;
        case CtrlMode::PlaneXY:
            return right * delta.x + engine::math::kUp * delta.y;
        default:
            return engine::Vec3{0.f};
    }
}

void CameraMgr::ClampFollow() {
    // The limits are in the follow point's local space and hold for each axis separately.
    mCameraFollow->SetLocalPosition(glm::clamp(mCameraFollow->localPosition(), CameraLowest, CameraHighest));
}

void CameraMgr::MoveControl() {
    if (ControlBlocked()) return;
    const engine::Vec3 local = mCameraFollow->localPosition();
    // The axis whose upper limit is watched: X for X, height for Y and PlaneXY, and depth for Z
    // and PlaneXZ.
    const int axis = mCtrlMode == CtrlMode::X                                       ? 0
                     : (mCtrlMode == CtrlMode::Y || mCtrlMode == CtrlMode::PlaneXY) ? 1
                                                                                    : 2;
    // True within 6 units of the upper limit: at limit 100, 95 counts and 94 does not. It is
    // measured before this frame's move.
    IsClosest = CameraHighest[axis] - local[axis] < 6.f;
    PointerSource& pointer = PointerSource::Current();
    const float dt = engine::Time::DeltaTime();
    if (pointer.Pressed()) {
        mLastMousePos = pointer.Position();
        mAutoMove = false;
    } else if (pointer.Held() && dt > 0.f) {
        const engine::Vec2 pos = pointer.Position();
        // Negative so that the scene follows the finger. Dividing by dt gives a speed, and the
        // step below multiplies by dt again: 108 pixels on a 1080 wide screen at sensitivity 10
        // move 1 unit, whatever the frame time.
        const engine::Vec2 delta =
            -(pos - mLastMousePos) / static_cast<float>(engine::Screen::width()) * mMoveSensitive / dt;
        mLastMousePos = pos;
        const engine::Vec3 dir = MoveDirection(delta);
        mMoveSpeed = glm::length(dir);
        // Speed and direction are kept apart so the glide after release can slow down without
        // turning; the test avoids dividing by zero.
        mMoveDir = mMoveSpeed < 0.00001f ? engine::Vec3{0.f} : dir / mMoveSpeed;
    } else if (pointer.Released()) {
        mAutoMove = true;
        // The glide starts from the last drag speed with fresh damping, not with what an earlier
        // glide left.
        mRefAutoMoveVelocity = 0.f;
    } else if (mAutoMove) {
        mMoveSpeed = SmoothDamp(mMoveSpeed, 0.f, mRefAutoMoveVelocity, mDampTime, dt);
        // The damping only approaches zero, so the glide is ended at a small speed.
        if (mMoveSpeed < 0.1f) mAutoMove = false;
    } else {
        return;
    }
    if (!pointer.Held() && !mAutoMove) return;
    mCameraFollow->SetPosition(mCameraFollow->position() + mMoveDir * mMoveSpeed * dt);
    ClampFollow();
}

void CameraMgr::RotationControl() {
    if (ControlBlocked()) return;
    PointerSource& pointer = PointerSource::Current();
    if (pointer.Pressed()) {
        mLastMousePos = pointer.Position();
        // The press only sets the reference point; turning starts with the next held frame, so the
        // view does not jump to the finger.
        return;
    }
    if (!pointer.Held()) return;
    const engine::Vec2 pos = pointer.Position();
    const float width = static_cast<float>(engine::Screen::width());
    // A drag across the full width turns by mRotateSensitive degrees: at 180, a quarter of the
    // width gives 45.
    const float yaw = mRotateSensitive * (pos.x - mLastMousePos.x) / width;
    engine::Transform* cam = mCameraTrans();
    if (mCtrlMode == CtrlMode::RotationFree) {
        // Pitch is divided by the width as well, so a pixel turns the camera equally far in both
        // directions.
        cam->Rotate(engine::Vec3{-mRotateSensitive * (pos.y - mLastMousePos.y) / width, yaw, 0.f});
    } else {
        // Adding 360 before the remainder keeps a small negative sum positive: 10 - 30 becomes
        // 340.
        const float y = std::fmod(yaw + cam->eulerAngles().y + 360.f, 360.f);
        // Pitch comes from the angles FollowStep last stored and roll is set to 0, so only the
        // heading changes.
        cam->SetEulerAngles(engine::Vec3{mCameraEuler.x, y, 0.f});
    }
    mLastMousePos = pos;
}

}  // namespace Kiln
