// The way the game opens store pages: a world system around the engine's LinkOpener, which checks
// every link (only http, https, mailto and market links reach the system).
//
// The app gives it the platform's opener at start-up, before the game's templates are built; tests
// give it a RecordingLinkOpener. Without an opener every link is refused with a warning.
#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/link_opener.hpp"
#include "engine/scene/world.hpp"

class MarketLinkService : public engine::System {
public:
    explicit MarketLinkService(engine::World&) {}

    void SetOpener(std::unique_ptr<engine::LinkOpener> opener) { _opener = std::move(opener); }
    engine::LinkOpener* opener() const { return _opener.get(); }

    // True when the opener accepted the link and the system took it.
    bool Open(std::string_view link);

private:
    std::unique_ptr<engine::LinkOpener> _opener;
};
