#include "world/WaterProxy.h"

#include "world/WorldRes.h"

namespace Kiln {

namespace {
constexpr float kLifeSeconds = 2.f;
}

void WaterProxy::SetData() {
    StopRoutine(mRoutine);
    mRoutine = StartRoutine(ReturnLater(), "ReturnLater");
}

// Parking the object stops this routine, so nothing runs after the return.
engine::Routine WaterProxy::ReturnLater() {
    co_await engine::WaitSeconds{kLifeSeconds};
    mRoutine = {};
    RecycleWorld(&gameObject());
}

}  // namespace Kiln
