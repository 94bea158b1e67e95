#pragma once

#include "engine/anim/Animation.h"

namespace Kiln {

/// The engine's clip player with its clips authored as flat template fields, so a door or a flash
/// can be written as data:
///   "clip0": "DeputyDoorOpen", "clip0.length": 0.4, "clip0.loop": false,
///   "clip0.curve0.path": "DoorL", "clip0.curve0.property": "LocalEuler",
///   "clip0.curve0.key0": [0, 0, 0], "clip0.curve0.key1": [0, 0, -90]
/// Keys of a curve are spread evenly over the clip's length; clips and curves are numbered from 0
/// without gaps. Property names: LocalPosition, LocalEuler, LocalScale, Active.
class AuthoredAnimation : public engine::Animation {
public:
    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Kiln
