#include "engine/tween/TweenTarget.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

TweenTarget::~TweenTarget() {
    // Normally empty by now (OnDisable ran); a component freed without that still lets go.
    if (!mTweens.empty()) TweenManager::Instance().KillAllOf(*this);
}

void TweenTarget::OnDisable() {
    if (!mTweens.empty()) TweenManager::Instance().KillAllOf(*this);
}

void TweenTarget::Detach(std::uint32_t slot) {
    auto it = std::find(mTweens.begin(), mTweens.end(), slot);
    if (it == mTweens.end()) return;
    *it = mTweens.back();
    mTweens.pop_back();
}

}  // namespace engine
