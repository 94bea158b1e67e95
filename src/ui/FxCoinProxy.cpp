/*
 * Moves one pooled coin through two tweens: out to a random point, then on to the target, after
 * which it recycles itself. A user calls SetData, then Spawn; the end of the first tween sets
 * canCollect and starts the second through Collect.
 */
#include "ui/FxCoinProxy.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"

namespace Kiln {

void FxCoinProxy::Awake() {
    engine::UiBehaviour::Awake();
    if (engine::Transform* icon = transform().Find("imgIcon"))
        imgCoin = icon->gameObject().GetComponent<engine::Image>();
}

void FxCoinProxy::SetData(const engine::Image* icon) {
    if (imgCoin && icon) {
        imgCoin->sprite = icon->sprite;
        imgCoin->uvRect = icon->uvRect;
        imgCoin->color = icon->color;
        imgCoin->cornerRadius = icon->cornerRadius;
    }
    // Blocks Collect until the pop-out ends, also for a reused coin. Spawn does not reset this
    // flag.
    canCollect = false;
    gameObject().SetActive(true);
}

void FxCoinProxy::Spawn(const engine::Vec3& spawn, const engine::Vec3& target, float radius, float scale) {
    transform().SetPosition(spawn);
    spawnPos = spawn;
    targetPos = target;
    transform().SetLocalScale(engine::Vec3(scale));
    const float angle = static_cast<float>(Brisk::Util::RangeWithMax(0, 359));
    // Turns a point straight above the spawn around it by whole degrees. The flight takes half a
    // second per unit, so a radius of 2 lasts one second.
    flyPos = Brisk::Util::GetRotPos(spawn + engine::Vec3(0.f, radius, 0.f), spawn, angle, false);
    tweener.Kill();
    tweener = engine::DOMove(transform(), flyPos, glm::distance(spawn, flyPos) * 0.5f).OnComplete([this] {
        canCollect = true;
        Collect();
    });
}

void FxCoinProxy::Collect() {
    if (!canCollect) return;
    // Cleared at once, so a pointer touching the coin on its way cannot restart the flight. At
    // speed 5, a distance of 10 takes 2 seconds.
    canCollect = false;
    tweener.Kill();
    const float duration = glm::distance(transform().position(), targetPos) / speed;
    tweener = engine::DOMove(transform(), targetPos, duration).OnComplete([this] { ClearData(); });
}

void FxCoinProxy::ClearData() {
    tweener.Kill();
    Brisk::ObjectPool::Instance().Recycle(&gameObject());
}

engine::EventMask FxCoinProxy::HandledEvents() const {
    return engine::MaskOf(engine::PointerEventType::PointerEnter);
}

void FxCoinProxy::OnPointerEnter(const engine::PointerEvent&) {
    PointerEnter();
}

}  // namespace Kiln
