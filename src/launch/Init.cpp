/*
 * Resets the engine's random state from one constant, bracketed by two log lines.
 */
#include "launch/Init.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Brisk {

void Init::OnBeforeSceneLoadRuntimeMethod() {
    engine::Log::Info("Init Start");
    engine::Random::InitState(kRandomSeed);
    engine::Log::Info("Init End");
}

}  // namespace Brisk
