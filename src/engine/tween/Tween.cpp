/*
 * Carries out the calls on a tween handle by looking its record up in TweenManager each time, so
 * no record pointer outlives a call. Settings, pausing and queries use the record directly, and a
 * failed lookup makes them do nothing or answer false, 0 or nullptr. Kill and Goto go through the
 * manager because they can end the tween, which also gives up its slot.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = TweenManager::Instance().Find(*this)) r->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = TweenManager::Instance().Find(*this)) {
        // A negative count becomes -1 and 0 becomes 1, so SetLoops(-5) loops for ever.
        r->loops = loops < 0 ? kInfiniteLoops : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenRecord* r = TweenManager::Instance().Find(*this)) r->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* r = TweenManager::Instance().Find(*this)) {
        r->delay = std::max(0.f, seconds);
        // The wait restarts only while the start value is not yet captured: 0.2 s into a 0.5 s
        // delay, SetDelay(1) waits one more full second.
        if (!r->captured) r->delayLeft = r->delay;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = TweenManager::Instance().Find(*this)) r->relative = relative;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = TweenManager::Instance().Find(*this)) r->extra->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    TweenManager::Instance().Kill(*this, complete);
}

void Tween::Pause() {
    if (TweenRecord* r = TweenManager::Instance().Find(*this)) r->playing = false;
}

void Tween::Play() {
    if (TweenRecord* r = TweenManager::Instance().Find(*this)) r->playing = true;
}

void Tween::Rewind() {
    if (TweenRecord* r = TweenManager::Instance().Find(*this)) {
        // The record stays live, so Play can start it again.
        r->Reset();
        r->playing = false;
    }
}

void Tween::Goto(float seconds, bool play) {
    TweenManager::Instance().Goto(*this, seconds, play);
}

bool Tween::IsActive() const {
    return TweenManager::Instance().Find(*this) != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenRecord* r = TweenManager::Instance().Find(*this);
    return r && r->playing;
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenRecord* r = TweenManager::Instance().Find(*this);
    return r ? static_cast<float>(r->Elapsed(includeLoops)) : 0.f;
}

GameObject* Tween::target() const {
    const TweenRecord* r = TweenManager::Instance().Find(*this);
    return r ? r->target : nullptr;
}

}  // namespace engine
