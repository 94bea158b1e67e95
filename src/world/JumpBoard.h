#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "data/RefEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace Kiln {

class Layout;

/// One pin of the board. Active boards pay when a ball touches them (the ball decides); every
/// board dips under a ball. Pooled with its board, so ClearData undoes all SetData did.
class JumpBoard : public engine::Component {
public:
    void SetData(FactoryType factoryType, Layout* layout);
    void SetAvailable(bool isActive, bool isPlayVfx);
    void PlayUpgradeVfx();
    void PlayBornVFX();
    /// Switches the board's mesh on or off (new boards appear one by one after an upgrade).
    void ShowRenderer(bool show);
    void ClearData();
    /// Moves a pressed board on by Time::DeltaTime() (a sub-step of the balls' laps).
    void StepShake();

    void LoadFields(const engine::FieldReader& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;

    Layout* mLayout = nullptr;
    FactoryType mFacType{};
    /// Material names: the renderer arrives later, the board keeps which one it shows.
    std::string mMaterial;
    std::string mShownMaterial;
    /// Colour of the board's mesh while it pays; an inactive board shows it faded to grey.
    glm::vec4 mOnColor{1.f};
    bool mIsEnableShake = true;
    engine::BoxCollider* mBoxCollider = nullptr;
    bool mIsActivated = false;
    bool mIsShaking = false;
    float mInitPosY = 0.f;
    float mTargetPosY = 0.f;
    bool mIsInited = false;
    engine::GameObject* mBornVFX = nullptr;
    engine::GameObject* mUpgradeVFX = nullptr;

private:
    float mShakeTime = 0.f;
    engine::GameObject* SpawnVfx(const std::string& name, engine::GameObject* previous);
    void Tilt(float sign);
};

}  // namespace Kiln
