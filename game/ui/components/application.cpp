/*
 * Records the quit request before calling the handler, so quitRequested() already answers true
 * while the handler runs.
 */
#include "game/ui/components/application.hpp"

#include "engine/core/log.hpp"

namespace Game::UI {

void Application::Quit() {
    _quitRequested = true;
    engine::Log::Info("Quit requested");
    if (_quitHandler)
        _quitHandler();
    else
        engine::Log::Warning("Quit requested, but nothing ends the application here (no quit handler)");
}

}  // namespace Game::UI
