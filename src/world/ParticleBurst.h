#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace Kiln {

/// A short particle burst authored in a template: it gives its object an engine particle system
/// with the template's values and fires it each time the object is shown. It fires at the end of
/// that frame, so whoever took the effect from the pool has placed it by then.
/// Template fields (defaults of the engine system): "count", "speed", "lifetime", "gravity",
/// "startColor", "endColor", "startSize", "endSize", and "hideWhenDone" for effects that stay in
/// the scene and are replayed by showing them again.
class ParticleBurst : public engine::Component {
public:
    void LoadFields(const engine::FieldReader& fields) override;
    void OnEnable() override;
    void LateUpdate() override;

    engine::ParticleSystem* System();

    /// Hide the object once the burst is over, so showing it again replays it. Pooled effects keep
    /// it off: their spawner returns them, and a hidden object would look parked to the pool.
    bool mHideWhenDone = false;

private:
    engine::ParticleSystem* mSystem = nullptr;
    bool mPending = false;
    bool mFired = false;
};

}  // namespace Kiln
