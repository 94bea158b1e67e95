#include "app/GameRun.h"

#include "engine/core/Time.h"

namespace kiln_app {

int RunGame(const Options& options) {
    const float dt = options.fixedDt.value_or(1.f / 60.f);
    const double seconds = options.seconds.value_or(0.0);
    while (engine::Time::GameTime() < seconds) engine::Time::Advance(dt);
    return 0;
}

}  // namespace kiln_app
