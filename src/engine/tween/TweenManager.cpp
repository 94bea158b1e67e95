#include "engine/tween/TweenManager.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

// Tweens arrive with the tween layer; until then there is nothing to advance.
void TweenManager::Update(float, float) {}
void TweenManager::Clear() {}

}  // namespace engine
