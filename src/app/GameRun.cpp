#include "app/GameRun.h"

#include <csignal>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace kiln_app {

namespace {

constexpr float kDefaultHeadlessDt = 1.f / 60.f;

extern "C" void OnTerminateSignal(int) {
    engine::Application::Quit();
}

void InstallSignalHandlers() {
    std::signal(SIGINT, OnTerminateSignal);
    std::signal(SIGTERM, OnTerminateSignal);
}

}  // namespace

int RunGame(const Options& options) {
    InstallSignalHandlers();
    if (!options.headless) engine::Log::Info("No window backend in this build yet; running headless");
    if (options.seed) engine::Random::InitState(*options.seed);

    engine::Engine engine;
    const float dt = options.fixedDt.value_or(kDefaultHeadlessDt);
    if (options.seconds) {
        engine.RunFor(*options.seconds, dt);
    } else {
        while (engine.RunFrame(dt)) {
        }
    }
    engine.Shutdown();
    engine::Log::Info("Played " + std::to_string(engine::Time::GameTime()) + " s in " +
                      std::to_string(engine::Time::FrameCount()) + " frames");
    return 0;
}

}  // namespace kiln_app
