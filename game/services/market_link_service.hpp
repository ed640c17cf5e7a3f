// The way the game opens store pages: a world system around the engine's LinkOpener, which checks
// every link (only http, https, mailto and market links reach the system).
//
// The app gives it the platform's opener at start-up, before the game's templates are built; tests
// give it a RecordingLinkOpener. Without an opener every link is refused with a warning.
//
// Where the store has no app of its own (desktop), the app sets a web store page: store links
// ("market://details?...") then open that page with the same query. A link that cannot be opened
// is told to the failure handler (the game shows a short notice), so a tap never does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/link_opener.hpp"
#include "engine/scene/world.hpp"

class MarketLinkService : public engine::System {
public:
    explicit MarketLinkService(engine::World&) {}

    void SetOpener(std::unique_ptr<engine::LinkOpener> opener) { _opener = std::move(opener); }
    engine::LinkOpener* opener() const { return _opener.get(); }

    // The page store links open instead, up to and with its "?": "https://.../details?".
    void SetWebStorePage(std::string page) { _webStorePage = std::move(page); }
    using FailureHandler = std::function<void(std::string_view link)>;
    void SetFailureHandler(FailureHandler handler) { _onFailure = std::move(handler); }

    static constexpr std::string_view STORE_LINK_PREFIX = "market://details?";
    // The link as it is opened here: a store link on the web store page when one is set.
    std::string Resolve(std::string_view link) const;

    // True when the opener accepted the link and the system took it; else the failure handler runs.
    bool Open(std::string_view link);

private:
    std::unique_ptr<engine::LinkOpener> _opener;
    std::string _webStorePage;
    FailureHandler _onFailure;
};
