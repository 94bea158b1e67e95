#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "data/RefEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class GameObject;
class MeshRenderer;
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
    /// Moves a pressed board on by Time::DeltaTime() (a sub-step of the balls' laps), and fades
    /// the flash of a paying hit.
    void StepShake();
    /// How bright a paying board flashes when a ball hits it (0..1 towards white), and for how
    /// long, seconds.
    static constexpr float kFlashStrength = 0.6f;
    static constexpr float kFlashSeconds = 0.25f;
    /// The flash left now: 1 right after a paying hit, 0 when it has faded.
    float flash() const { return mFlash; }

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
    float mFlash = 0.f;
    // Kept once found: a flash recolours the board every step.
    engine::MeshRenderer* mMesh = nullptr;
    engine::MeshRenderer* Mesh();
    void ShowColor();
    engine::GameObject* SpawnVfx(const std::string& name, engine::GameObject* previous);
    void Tilt(float sign);
};

}  // namespace Kiln
