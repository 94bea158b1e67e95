#include "app/GameRun.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/AutoPlayer.h"
#include "app/SaveDump.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "launch/GameLaunch.h"
#include "launch/Init.h"
#include "platform/PlatformManager.h"

namespace kiln_app {

namespace {

constexpr float kDefaultHeadlessDt = 1.f / 60.f;
constexpr int kExitContentBroken = 3;
constexpr int kExitPrivacyNotAccepted = 4;

extern "C" void OnTerminateSignal(int) {
    engine::Application::Quit();
}

void InstallSignalHandlers() {
    std::signal(SIGINT, OnTerminateSignal);
    std::signal(SIGTERM, OnTerminateSignal);
}

std::filesystem::path SaveFile(const Options& options) {
    const std::filesystem::path dir = options.dataDir.empty() ? engine::SettingsStore::DefaultDataDir()
                                                              : std::filesystem::path(options.dataDir);
    return dir / engine::SettingsStore::kSaveFileName;
}

// Asks on the terminal; none when standard input ends without an answer.
std::optional<bool> AskOnTerminal(const std::string& prompt) {
    for (;;) {
        std::printf("%s [yes/no] ", prompt.c_str());
        std::fflush(stdout);
        std::string answer;
        if (!std::getline(std::cin, answer)) return std::nullopt;
        if (answer == "y" || answer == "yes") return true;
        if (answer == "n" || answer == "no") return false;
    }
}

// The privacy question must be answered before the game starts; a headless run never waits.
bool SettlePrivacy(const Options& options) {
    Brisk::PlatformManager& platform = Brisk::PlatformManager::Instance();
    if (platform.IsAgreed()) return true;
    if (options.acceptPrivacy) {
        platform.Answer(true);
        return true;
    }
    if (isatty(STDIN_FILENO)) {
        platform.mPrivacyPrompt = AskOnTerminal;
        return true;
    }
    std::printf(
        "The privacy terms have not been accepted yet: run kiln with --accept-privacy to accept them, "
        "or from a terminal to be asked.\n");
    return false;
}

int DumpSaveAndExit(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return 0;
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    if (!store.Open(file)) return 1;
    DumpSave(store, std::cout);
    return 0;
}

void RunFrames(engine::Engine& engine, const Options& options) {
    const float dt = options.fixedDt.value_or(kDefaultHeadlessDt);
    if (options.seconds) {
        engine.RunFor(*options.seconds, dt);
        return;
    }
    while (engine.RunFrame(dt)) {
    }
}

}  // namespace

int RunGame(const Options& options) {
    InstallSignalHandlers();
    // KILN_ASSETS_DIR in the environment points a run at another content folder (content checks).
    const char* assets = std::getenv("KILN_ASSETS_DIR");
    engine::Resources::SetRoot(assets && *assets ? assets : KILN_ASSETS_DIR);
    engine::Resources::SetProjectPrefix("Kiln");
    const std::filesystem::path saveFile = SaveFile(options);
    if (options.dumpSave) return DumpSaveAndExit(saveFile);

    if (!engine::SettingsStore::Instance().Open(saveFile))
        engine::Log::Warning("The save folder " + saveFile.parent_path().string() +
                             " cannot be written: progress will not be kept");
    if (!SettlePrivacy(options)) return kExitPrivacyNotAccepted;
    if (!options.headless) engine::Log::Info("No window backend in this build yet; running headless");

    Brisk::Init::OnBeforeSceneLoadRuntimeMethod();
    if (options.seed) engine::Random::InitState(*options.seed);
    // The player outlives the engine, whose frame hook calls it.
    std::optional<AutoPlayer> player;
    if (options.autoplay) player.emplace(std::cout);
    const auto wallStart = std::chrono::steady_clock::now();
    engine::Engine engine;
    if (player) engine.AddStageHook(engine::FrameStage::Tweens, [&player] { player->Update(); });
    engine::GameObject::Create("GameLaunch")->AddComponent<Kiln::GameLaunch>();
    RunFrames(engine, options);
    if (player)
        player->Finish(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    engine.Shutdown();
    engine::SettingsStore::Instance().Flush();
    Kiln::GameLaunch::ReleaseManagers();
    engine::Log::Info("Played " + std::to_string(engine::Time::GameTime()) + " s in " +
                      std::to_string(engine::Time::FrameCount()) + " frames");
    return Brisk::LaunchBase::sFatalError.empty() ? 0 : kExitContentBroken;
}

}  // namespace kiln_app
