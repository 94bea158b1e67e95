/*
 * Sets up debug mode before the first frame and defers everything that needs a running game. A
 * stage hook polls each frame until the game is ready, then runs the commands in order and opens
 * the panel, once.
 */
#include "app/DevelopmentTools.h"

#include <cstdlib>
#include <cstring>

#include "debug/DebugMgr.h"
#include "debug/MetaAdPluginDemo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/window/Desktop.h"
#include "launch/GameLaunch.h"

namespace kiln_app {

namespace {
bool DebugWanted(const Options& options) {
    // Only the exact text "1" counts; getenv gives null when the variable is unset.
    const char* env = std::getenv("KILN_DEBUG");
    return options.debug || (env && std::strcmp(env, "1") == 0);
}

bool GameReady() {
    return Kiln::GameLaunch::HasInstance() && Kiln::GameLaunch::Instance()->mIsIninted();
}

// Runs once the game is ready: the scripted commands, then the test panel.
struct ReadyActions {
    std::vector<std::string> commands;
    bool adTestPanel = false;
    bool done = false;

    void Step() {
        if (done || !GameReady()) return;
        // Set before the commands run, so a Step reached from inside one returns at once.
        done = true;
        for (const std::string& label : commands)
            Brisk::DebugMgr::Instance()->RunCommand(label);
        if (adTestPanel) Brisk::MetaAdPluginDemo::Open();
    }
};
}  // namespace

void InstallDevelopmentTools(engine::Engine& engine, engine::Desktop& desktop, const Options& options) {
    const bool debug = DebugWanted(options);
    Brisk::DebugMgr::SetDebug(debug);
    if (debug && !desktop.IsHeadless() && !desktop.EnableDevOverlay([](engine::DevOverlay& overlay) {
            if (Brisk::DebugMgr::HasInstance()) Brisk::DebugMgr::Instance()->DrawMenu(overlay);
        }))
        engine::Log::Warning("The debug menu cannot be drawn in this window");
    if (options.debugCommands.empty() && !options.adTestPanel) return;
    // Shared ownership keeps the state alive in the hook after this function returns, and copies
    // of the closure share one `done`.
    auto actions = std::make_shared<ReadyActions>();
    actions->commands = options.debugCommands;
    actions->adTestPanel = options.adTestPanel;
    engine.AddStageHook(engine::FrameStage::Tweens, [actions] { actions->Step(); });
}

}  // namespace kiln_app
