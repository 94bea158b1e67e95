/*
 * Two flags carry the burst from frame to frame: OnEnable sets mPending, the next LateUpdate swaps
 * it for mFired and plays, and later ones wait for the end if the object is to be hidden. Enabling
 * the object again restarts this from any point.
 */
#include "world/ParticleBurst.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Kiln {

engine::ParticleSystem* ParticleBurst::System() {
    // Created on first use, so playing works even if no fields were loaded.
    if (!mSystem) mSystem = gameObject().AddComponent<engine::ParticleSystem>();
    return mSystem;
}

void ParticleBurst::LoadFields(const engine::FieldReader& fields) {
    engine::ParticleSystem& ps = *System();
    ps.count = fields.Int("count", ps.count);
    ps.speed = fields.Float("speed", ps.speed);
    ps.lifetime = fields.Float("lifetime", ps.lifetime);
    ps.gravity = fields.Float("gravity", ps.gravity);
    ps.startColor = fields.Color("startColor", ps.startColor);
    ps.endColor = fields.Color("endColor", ps.endColor);
    ps.startSize = fields.Float("startSize", ps.startSize);
    ps.endSize = fields.Float("endSize", ps.endSize);
    mHideWhenDone = fields.Bool("hideWhenDone", mHideWhenDone);
}

void ParticleBurst::OnEnable() {
    mPending = true;
    mFired = false;
}

void ParticleBurst::LateUpdate() {
    if (mPending) {
        mPending = false;
        mFired = true;
        System()->Play();
        return;
    }
    if (mFired && mHideWhenDone && !System()->isPlaying()) {
        // Lowered before hiding, so one burst hides its object only once.
        mFired = false;
        gameObject().SetActive(false);
    }
}

}  // namespace Kiln
