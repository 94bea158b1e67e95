#pragma once

#include "app/CommandLine.h"

namespace engine {
class Desktop;
class Engine;
}  // namespace engine

namespace kiln_app {

/// A development run (--debug or KILN_DEBUG=1): the debug menu overlay in a window, and the
/// commands asked for on the command line, run once the game is ready. The ad test panel too.
/// A release run installs nothing.
void InstallDevelopmentTools(engine::Engine& engine, engine::Desktop& desktop, const Options& options);

}  // namespace kiln_app
