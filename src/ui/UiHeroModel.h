#pragma once

#include <string>

#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kiln {

/// Render layer of UI objects: a model shown in a window is drawn by the UI camera.
inline constexpr int kUiModelLayer = 5;

/// Takes the show template `templatePath` from the object pool under `parent`: local position and
/// rotation zero, scale one, the whole model on the UI layer. Null when the template is missing.
engine::GameObject* PoolShowModel(const std::string& templatePath, engine::Transform& parent);

/// A hero's show model turning inside a UI rectangle (an offer button, a reward window): pooled
/// under a holder in the container, the holder scaled so the model fills the container's smaller
/// side, the container turning about its vertical axis once every kTurnSeconds.
class UiHeroModel {
public:
    static constexpr float kTurnSeconds = 5.f;

    UiHeroModel() = default;
    UiHeroModel(const UiHeroModel&) = delete;
    UiHeroModel& operator=(const UiHeroModel&) = delete;

    /// Shows `templatePath` (FactoryMgr's CurMaxHeroShowPrefab, say) in `container`; a model shown
    /// before goes back to the pool first. Returns the model, null when the template is missing.
    engine::GameObject* Show(engine::Transform& container, const std::string& templatePath);
    /// Stops the turning and gives the model back to the pool.
    void Clear();
    engine::GameObject* model() const { return mModel; }

private:
    static engine::Transform& Holder(engine::Transform& container);
    static void FitToRect(engine::Transform& holder, const engine::GameObject& model);

    engine::Transform* mContainer = nullptr;
    engine::GameObject* mModel = nullptr;
    engine::Tween mSpin;
};

}  // namespace Kiln
