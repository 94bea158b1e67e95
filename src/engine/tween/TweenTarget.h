#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Attached by the tween layer to every object it tweens. It lists the object's tweens and kills
/// them (without completing) the moment the object leaves the game: deactivated, returned to its
/// pool, destroyed, or freed. Tweens therefore never touch an object that is gone, whenever in
/// the frame that happens.
class TweenTarget : public Component {
public:
    ~TweenTarget() override;

    void OnDisable() override;

    /// Slots of the live tweens on this object, in no particular order.
    const std::vector<std::uint32_t>& tweens() const { return mTweens; }

private:
    friend class TweenManager;
    void Attach(std::uint32_t slot) { mTweens.push_back(slot); }
    void Detach(std::uint32_t slot);

    std::vector<std::uint32_t> mTweens;
};

}  // namespace engine
