#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace Kiln {

/// A check point on a board: a clip that plays when something passes, at the pace of the passer.
class CheckPoint : public engine::Component {
public:
    engine::Animation* mAnim = nullptr;
    engine::GameObject* mGenVfx = nullptr;

    /// Plays the default clip from its start at `speed` times its authored pace.
    void PlayTrigger(float speed);

    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Kiln
