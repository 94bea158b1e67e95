#pragma once

#include "app/CommandLine.h"

namespace kiln_app {

/// Runs the game as the options say; returns the process exit status.
int RunGame(const Options& options);

}  // namespace kiln_app
