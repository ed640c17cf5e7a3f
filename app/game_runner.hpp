// Runs the game for a parsed command line: picks the data folder, the backends and the loop.
#pragma once

#include "app/options.hpp"

namespace app {

// Returns the process exit status.
int RunGame(const Options& options);

}  // namespace app
