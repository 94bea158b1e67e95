/*
 * Launches a burst of pooled objects, each put on the system canvas and given its look before it
 * is sent flying.
 */
#include "ui/FlyIcons.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/pool/ObjectPool.h"
#include "ui/FxCoinProxy.h"
#include "ui/UIRootTwoD.h"
#include "world/WorldRes.h"

namespace Kiln {

void ShowFlyIcons(const engine::Vec3& start, const engine::Vec3& final, int count,
                  const engine::Image* icon) {
    Brisk::UIRootTwoD* root = Brisk::UIRootTwoD::Instance();
    engine::Transform* canvas = root && root->systemCanvas ? &root->systemCanvas->transform() : nullptr;
    // Taking z from the target keeps the flight in one plane: a start of (1, 2, 5) with a target z
    // of 0 spawns at (1, 2, 0).
    const engine::Vec3 spawn(start.x, start.y, final.z);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* coin =
            Brisk::ObjectPool::Instance().Get(WorldResPath("Particle", "FxFly"), nullptr, false);
        if (!coin) return;
        auto* proxy = coin->GetComponent<FxCoinProxy>();
        // A reused object may already carry the proxy from an earlier burst, so it is added only
        // when absent.
        if (!proxy) proxy = coin->AddComponent<FxCoinProxy>();
        coin->transform().SetParent(canvas);
        proxy->SetData(icon);
        proxy->Spawn(spawn, final, 0.75f, 1.f);
    }
}

}  // namespace Kiln
