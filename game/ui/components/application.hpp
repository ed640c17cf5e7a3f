// The running application as the interface sees it: the version it shows (UIVersionLabel, the help
// mail) and the way the quit dialog ends it.
//
// A world system. The version defaults to the one the build stamps in; the app may set another (an
// Android build reads its package's). The app hands over how to quit (on the desktop: asking the
// main loop to end after this frame); without a handler a quit is only recorded and logged.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/world.hpp"

namespace Game::UI {

class Application : public engine::System {
public:
    explicit Application(engine::World&) {}

    std::string version = ROOMLOCK_VERSION;

    void SetQuitHandler(std::function<void()> handler) { _quitHandler = std::move(handler); }
    // Ends the application through the handler.
    void Quit();
    bool quitRequested() const { return _quitRequested; }

private:
    std::function<void()> _quitHandler;
    bool _quitRequested = false;
};

}  // namespace Game::UI
