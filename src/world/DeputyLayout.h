#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

namespace Kiln {

class Factory;

/// The drop game's area: a hopper closed by a door, a peg field and five multiplier zones on a
/// floor. The balls of a round are created at the born point and settle in the zones.
class DeputyLayout : public engine::Component {
public:
    void SetData(Factory* factory);
    /// Gives the zones a new order: each zone, in child order, takes one of their x positions.
    void ResetBuffArea();
    void SwitchDoorState(bool isOpen);
    void SwitchGroundState(bool isEnable);
    /// Returns the area to the pool with any ball still inside it.
    void ClearData();
    /// Sends the paid balls of the last round, still falling through the open floor, back to
    /// the pool, so the floor of a new round cannot catch them.
    void ClearSettledBalls();
    /// The multiplier of the zone a ball resting at world `pos` lies in, or -1 outside them.
    /// Between two zones (on a divider) the nearer one counts.
    int MultiplierAt(const engine::Vec3& pos) const;
    /// World position of the centre of the zone paying `mul` (the area's centre if it has none).
    engine::Vec3 ZoneCenter(int mul) const;
    /// The multiplier a zone's tag names ("Buff0" ... "Buff4"), or -1.
    static int ZoneMultiplier(std::string_view tag);

    void LoadFields(const engine::FieldReader& fields) override;

    Factory* mBaseFactory = nullptr;
    engine::Transform* mHeroBornPos = nullptr;
    engine::Animation* mDoorAni = nullptr;
    std::string mOpenAniName = "DeputyDoorOpen";
    std::string mCloseAniName = "DeputyDoorClose";
    engine::GameObject* mGround = nullptr;
    engine::Transform* mBuffArea = nullptr;

private:
    void ClearBalls(bool onlyPaid);
};

}  // namespace Kiln
