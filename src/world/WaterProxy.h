#pragma once

#include "engine/scene/Component.h"

namespace Kiln {

/// A one-shot effect that nobody holds on to: after SetData it returns itself to the pool 2 s later.
/// Effects whose spawner keeps a pointer and returns them itself must not carry it.
class WaterProxy : public engine::Component {
public:
    void SetData();

private:
    engine::Routine ReturnLater();
    engine::RoutineHandle mRoutine;
};

}  // namespace Kiln
