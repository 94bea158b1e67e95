#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include <vector>
#include "engine/math/Math.h"

#include "engine/routine/Routine.h"
#include "engine/ui/UiRect.h"
#include "framework/singleton/TzSceneSingleton.h"
#include "world/WorldSeams.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Kiln {

class FactoryInfo;

/// Touch control of the camera itself. The game ships with None: the drag turns the factory.
enum class CtrlMode : std::int32_t {
    None = 0,
    PlaneXZ = 1,
    X = 2,
    Y = 3,
    Z = 4,
    RotationFree = 5,
    RotationY = 6,
    PlaneXY = 7
};

/// How the camera frames one board: distance multiplier, follow-point height (world y), field
/// of view and the earnings-text scale that goes with that distance.
struct CameraFraming {
    float disMul = 1.f;
    float posY = 1.f;
    float fov = 35.f;
    float txtScale = 0.1f;
};

/// The main camera rig: a follow point, the camera behind it at a distance, a field of view kept
/// right for the screen's shape, an animated pull-back after board upgrades, a shake. The rig
/// objects ("CameraFollow", "Main Camera" tagged "MainCamera", "MergePos") are created under the
/// manager on Init unless the scene set them. Defaults are the values the game's scene uses.
class CameraMgr : public Brisk::TzSceneSingleton<CameraMgr> {
public:
    CtrlMode mCtrlMode = CtrlMode::None;
    /// Keep the horizontal view when the screen is taller than mStandardRatio.
    bool mIsFixedWidth = true;
    engine::Camera* mSceneUICamera = nullptr;
    engine::Camera* mCamera = nullptr;
    engine::Transform* mCameraFollow = nullptr;
    /// Merging heroes are parented here.
    engine::Transform* mMergePos = nullptr;
    bool mOrthographic = false;
    float mOrthographicSize = 8.f;
    float mFieldOfView = 35.f;
    engine::Vec3 mCameraTargetPos{0.f, 1.f, 0.f};
    float mCameraDis = 50.f;
    float mCameraDisMul = 1.f;
    float mCameraBornDis = 0.f;
    engine::Vec3 mCameraEuler{0.f};
    engine::Vec3 CameraHighest{100.f};
    engine::Vec3 CameraBornPos{0.f};
    engine::Vec3 CameraBornEuler{0.f};
    engine::Vec3 CameraLowest{-100.f};
    float mMoveSensitive = 10.f;
    float mRotateSensitive = 180.f;
    float mDampTime = 0.05f;
    float mFollowDelay = 0.1f;
    bool IsClosest = false;
    float mCameraScale = 1.f;
    float mCameraBaseDis = 0.f;
    float mCameraDisScale = 1.f;
    float mCameraBaseOrth = 0.f;
    float mCameraOrthScale = 1.f;
    /// Height over width of the screen the scene was framed for.
    float mStandardRatio = 1.778667f;
    float mLastRatio = 0.f;
    float mCameraBaseFov = 0.f;
    engine::Vec3 mRefFollowVelocity{0.f};
    engine::Vec2 mLastMousePos{0.f};
    engine::Vec3 mMoveDir{0.f};
    float mMoveSpeed = 0.f;
    bool mAutoMove = false;
    float mRefAutoMoveVelocity = 0.f;
    float mTargetMul = 1.f;
    float mTargetPosY = 0.f;
    /// Seconds between two checks of the screen's shape.
    float mRatioCheckInterval = 1.f;
    /// Camera touch control waits while this answers true (a window holds the screen).
    std::function<bool()> mIsControlBlocked;

    void Init();
    bool IsInited() const { return mInited; }
    void LogicUpdate();

    // Projection.
    void ResetFov(float fov);
    void ResetOrth(float orth);
    void RefreshRatio(bool isForce);
    /// The field of view that keeps the standard screen's width at screen ratio `ratio`.
    float FixedWidthFov(float baseFov, float ratio) const;
    void ScaleScene(float multi);
    float SceneScale() const { return mCameraScale; }
    void ScaleByOrth(float multi);
    void ScaleByDis(float multi);

    // Placement.
    void SetCameraTargetPosY(float posY);
    void SetCameraTargetPos(const engine::Vec3& pos);
    void SetCameraTargetEuler(const engine::Vec3& euler);
    void SetCameraDisMul(float multi) { mCameraDisMul = multi; }
    /// Over 0.2 s to the distance multiplier, then over 0.2 s the follow point to height posY.
    void SetCameraDisMul(float multi, float posY);
    void StopCameraFarAway();
    bool IsFarAwayRunning() const { return static_cast<bool>(mFarAwayRoutine); }
    void ResetPos();
    void ResetEuler();
    void ForceSetDis(float dis);
    void SetCameraFollow(engine::Transform* follow) { mCameraFollow = follow; }
    void RotateCamera(float val);
    void Shake(float secs, float strength);

    /// Framing of a factory's board for its layout level (type F has its own curve and FOV).
    static CameraFraming BoardFraming(const FactoryInfo& info);
    /// Framing of the deputy area: its own height and distance, the board's FOV.
    static CameraFraming DeputyFraming(const FactoryInfo& info);
    /// Moves the rig to `framing` at once (FOV with the fixed-width rule, distance, height); the
    /// caller sets the text scale.
    void ApplyFraming(const CameraFraming& framing);
    /// `framing` with the distance and the height that put `points` (the board's hull) as large as it
    /// fits into `area` (screen pixels, origin bottom-left), centred on it, at the rig's current
    /// field of view and rotation; the board stays horizontally centred on the screen. Where the
    /// board would pass under `avoid`, it takes the larger of the room above, below or beside it.
    CameraFraming FitBounds(const std::vector<engine::Vec3>& points, const BoardScreenArea& area,
                            CameraFraming framing);

    // Utilities.
    void LookCamera(engine::Transform& obj) const;
    engine::Vec3 WorldToScreenPoint(const engine::Vec3& world) const;
    engine::Vec3 ScreenToWorldPoint(const engine::Vec3& screen) const;
    /// At depth mCameraBaseDis.
    engine::Vec3 ScreenToWorldPoint(float x, float y) const;
    /// Picture behind the scene (a texture name); the camera then clears depth only.
    void SetBackGround(const std::string& texture);
    const std::string& BackGround() const { return mBackGround; }
    void SetBackGroundColor(const glm::vec4& color);
    engine::Camera* Camera() const { return mCamera; }
    engine::Camera* SceneUICamera() const { return mSceneUICamera; }
    engine::Transform* mCameraTrans() const;

    /// Critically damped approach of `current` to `target` (velocity kept by the caller).
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
    static engine::Vec3 SmoothDamp(const engine::Vec3& current, const engine::Vec3& target,
                                   engine::Vec3& velocity, float smoothTime, float dt);

private:
    /// The screen rectangle `points` cover with the follow point at height posY and the distance
    /// multiplier disMul (the camera is put back where it was).
    engine::UiRect ProjectAt(const std::vector<engine::Vec3>& points, float disMul, float posY);
    /// FitBounds into one rectangle.
    CameraFraming FitInto(const std::vector<engine::Vec3>& points, const engine::UiRect& room,
                          CameraFraming framing);
    void BuildRig();
    void FixCamera();
    void FollowStep();
    void MoveControl();
    void RotationControl();
    engine::Vec3 MoveDirection(engine::Vec2 delta) const;
    void ClampFollow();
    bool ControlBlocked() const { return mIsControlBlocked && mIsControlBlocked(); }
    engine::Routine RatioRoutine();
    engine::Routine FarAwayRoutine(float multi, float posY);

    bool mInited = false;
    bool mFollowSmoothly = false;
    std::string mBackGround;
    engine::RoutineHandle mFarAwayRoutine;
};

}  // namespace Kiln
