#include "app/GameRun.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/AdapterChoice.h"
#include "app/AutoPlayer.h"
#include "app/DevelopmentTools.h"
#include "app/SaveDump.h"
#include "data/FeatureStore.h"
#include "data/Language.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "launch/GameLaunch.h"
#include "launch/Init.h"
#include "platform/PlatformManager.h"
#include "platform/RemoteConfig.h"
#include "world/InputPointerSource.h"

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

// A window shows the privacy dialog; a headless run asks on its terminal or never starts.
bool SettlePrivacy(const Options& options, bool headless) {
    Brisk::PlatformManager& platform = Brisk::PlatformManager::Instance();
    if (platform.IsAgreed()) return true;
    if (options.acceptPrivacy) {
        platform.Answer(true);
        return true;
    }
    if (!headless) return true;
    if (isatty(STDIN_FILENO)) {
        platform.mPrivacyPrompt = AskOnTerminal;
        return true;
    }
    std::printf(
        "The privacy terms have not been accepted yet: run kiln with --accept-privacy to accept them, "
        "or from a terminal to be asked.\n");
    return false;
}

std::string FolderUrl(std::string url) {
    if (url.back() != '/') url += '/';
    return url;
}

// Reads only: a dump must work on a save the game may not write, and must never change one.
int DumpSaveAndExit(const std::filesystem::path& file) {
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    if (!store.OpenReadOnly(file)) return 1;
    DumpSave(store, std::cout);
    return 0;
}

// Headless runs go as fast as the machine allows on a fixed frame time; a window runs on the real
// clock (paced by the desktop) unless a fixed frame time is asked for.
void RunFrames(engine::Engine& engine, engine::Desktop& desktop, const Options& options) {
    const bool realClock = !desktop.IsHeadless() && !options.fixedDt;
    const float dt = options.fixedDt.value_or(kDefaultHeadlessDt);
    const double end = options.seconds.value_or(0.0);
    for (;;) {
        if (options.seconds && engine::Time::GameTime() >= end) return;
        if (!engine.RunFrame(realClock ? desktop.NextFrameDelta() : dt)) return;
    }
}

// A player who started the game from a desktop sees no terminal: unusable content is also shown
// in a message window. Scripted runs (--seconds) only get the log and the exit status.
void ShowFatalError(const engine::Desktop& desktop, const Options& options) {
    const std::string& problem = Brisk::LaunchBase::sFatalError;
    if (problem.empty() || desktop.IsHeadless() || options.seconds) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kiln cannot start", problem.c_str(), nullptr);
}

}  // namespace

int RunGame(const Options& options) {
    InstallSignalHandlers();
    // KILN_ASSETS_DIR in the environment points a run at another content folder (content checks).
    const char* assets = std::getenv("KILN_ASSETS_DIR");
    engine::Resources::SetRoot(assets && *assets ? assets : KILN_ASSETS_DIR);
    engine::Resources::SetProjectPrefix("Kiln");
    engine::Localization::Load();
    Kiln::Language::sRunLanguage = options.language;
    // Headless runs (tests, CI, servers) never open a sound device.
    if (options.headless || options.mute) engine::AudioDevice::Instance().SetForceSilent(true);
    const std::filesystem::path saveFile = SaveFile(options);
    if (options.dumpSave) return DumpSaveAndExit(saveFile);

    if (!engine::SettingsStore::Instance().Open(saveFile))
        engine::Log::Warning("The save " + saveFile.string() +
                             " cannot be written: progress will not be kept");
    if (!options.configUrl.empty()) Brisk::RemoteConfig::ConfigUrl = FolderUrl(options.configUrl);
    // The command line has checked the list; the choice lasts until another one is given.
    if (options.features)
        Kiln::Features::Store(Kiln::ParseFeatureList(*options.features).value_or(Kiln::FeatureSet{}));

    Brisk::Init::OnBeforeSceneLoadRuntimeMethod();
    if (options.seed) engine::Random::InitState(*options.seed);
    // The player and the desktop (window and renderer) outlive the engine, whose frame hooks call them.
    std::optional<AutoPlayer> player;
    if (options.autoplay) player.emplace(std::cout);
    const auto wallStart = std::chrono::steady_clock::now();
    auto desktop = engine::CreateDesktop(
        // A fixed frame time runs as fast as the machine allows, also in a window (measurements).
        {.window = {options.width, options.height, options.fullscreen},
         .headless = options.headless,
         .paced = !options.fixedDt});
    Brisk::PlatformManager::Instance().SetAdapter(
        MakeAdapterFor(ResolveAdsChoice(options, desktop->IsHeadless())));
    if (!SettlePrivacy(options, desktop->IsHeadless())) return kExitPrivacyNotAccepted;
    engine::Engine engine;
    desktop->Attach(engine);
    // The window's events reach the input before the UI reads it at the start of the next frame.
    desktop->window().SetEventSink([](const SDL_Event& event) { engine::Input::HandleSdlEvent(event); });
    // A headless run shows nothing: its UI is laid out for the game to read, never drawn.
    engine::UiSystem::Install(engine, !desktop->IsHeadless());
    InstallDevelopmentTools(engine, *desktop, options);
    desktop->renderer().SetUiDrawList(&engine::UiSystem::Instance().DrawList());
    if (player) engine.AddStageHook(engine::FrameStage::Tweens, [&player] { player->Update(); });
    // A player at the window taps and drags with the real pointer (the autoplay uses its own).
    Kiln::InputPointerSource pointer;
    if (!player && !desktop->IsHeadless()) Kiln::PointerSource::SetCurrent(&pointer);
    engine::GameObject::Create("GameLaunch")->AddComponent<Kiln::GameLaunch>();
    RunFrames(engine, *desktop, options);
    ShowFatalError(*desktop, options);
    if (!options.screenshot.empty()) desktop->WriteScreenshot(options.screenshot);
    Kiln::PointerSource::SetCurrent(nullptr);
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
