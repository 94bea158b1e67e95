#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Spline;
class Collider;
class Transform;
}  // namespace engine

namespace Kiln {

class Factory;
class Hero;
class JumpBoard;
class RefLayout;

/// The board of one layout level: the paths and points the balls use, the trampoline and the
/// jump boards. The first (pins + 1) boards in board order are active.
class Layout : public engine::Component {
public:
    void SetData(Factory* baseFactory, std::shared_ptr<RefLayout> refLayout, bool isUpgrade);
    void SetJumpBoardList();
    /// The pressed boards move on by Time::DeltaTime() (a sub-step of the balls' laps).
    void StepBoards();
    void CreatePinsView();
    void AddPinView();
    void SetQueuePos(Hero& hero, int index) const;
    void PlayHitVFX();
    void ClearData();
    /// True once `y` is under the catch floor: a ball knocked off the board past the floor's edges
    /// would otherwise fall for ever and never run another lap.
    bool IsBelowCatchFloor(float y) const;

    void LoadFields(const engine::FieldReader& fields) override;

    /// Set while the upgrade routine still places new boards.
    bool IsBuilding() const { return mBuilding; }

    Factory* mBaseFactory = nullptr;
    std::shared_ptr<RefLayout> mRefLayout;
    int mLevel = 0;
    engine::Transform* mModel = nullptr;
    engine::GameObject* mHitVFX = nullptr;
    engine::Transform* mTrampoline = nullptr;
    engine::GameObject* mUpgradeVfx = nullptr;
    std::string mBoardUpgradeVfxName;
    std::string mBoardBornVfxName;
    std::string mBoardMaterial;
    engine::Spline* mCurvySpline = nullptr;
    engine::Spline* mCurvySplineReturn = nullptr;
    engine::Transform* mBornPos = nullptr;
    engine::Transform* mQueuePos = nullptr;
    engine::Transform* mSplineStartPos = nullptr;
    engine::Transform* mRisePos = nullptr;
    std::vector<JumpBoard*> mJumpBoardsList;
    bool mIsShaking = false;
    float mInitZ = 0.f;
    float mTargetZ = 0.f;

private:
    engine::Routine SetJumpBoardListRoutine();
    engine::Routine PressTrampoline();
    /// Sets up the boards of one group, last child first, and appends them; `showRenderer`
    /// switches their meshes on, else they keep the state they have.
    void AddGroup(int group, bool showRenderer);
    /// Sets up a new board of the upgrade and appends it, hidden until the routine shows it.
    JumpBoard* PlaceNewBoard(engine::Transform& slot);
    int PinCount() const;
    /// Boards the template holds, placed or not.
    int BoardSlots() const;
    void MoveCameraForLevel();
    int FactoryID() const;

    bool mBuilding = false;
    engine::Collider* mCatchFloor = nullptr;  // the child tagged "TriggerFloor", if any
};

}  // namespace Kiln
