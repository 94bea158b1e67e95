#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
class Image;
}

namespace Kiln {

/// One coin of a coin burst: it pops out to a random point around where it was spawned and, once
/// there, flies to the coin counter and goes back to the pool. Touching it with the pointer asks it
/// to fly on, which it does only after the pop-out has ended.
class FxCoinProxy : public engine::UiBehaviour {
public:
    /// Child image "imgIcon", found when the component is created.
    engine::Image* imgCoin = nullptr;
    engine::Vec3 spawnPos{0.f};
    engine::Vec3 flyPos{0.f};
    engine::Vec3 targetPos{0.f};
    engine::Tween tweener;
    bool canCollect = false;
    /// World units per second on the way to the counter.
    float speed = 5.f;

    void Awake() override;
    /// Takes the look (picture, colour, roundness) of `icon`; nullptr keeps the template's look.
    void SetData(const engine::Image* icon);
    /// World positions; `radius` of the pop-out in world units, `scale` the uniform local scale.
    void Spawn(const engine::Vec3& spawn, const engine::Vec3& target, float radius, float scale);
    void Collect();
    void PointerEnter() { Collect(); }
    void ClearData();

    engine::EventMask HandledEvents() const override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
};

}  // namespace Kiln
