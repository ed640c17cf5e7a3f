// The advertising calls the interface makes: the banner is hidden while the gates are closed and
// shown when they open, and advertising starts once the player has accepted the privacy policy.
//
// The advertising front end sets these slots on this world system (World::GetSystem) when it is
// created. A slot left empty does nothing, so the interface runs the same without advertising
// (tests, a build without it).
#pragma once

#include <functional>

#include "engine/scene/world.hpp"

namespace Game::UI {

class AdvertisingHooks : public engine::System {
public:
    explicit AdvertisingHooks(engine::World&) {}

    std::function<void()> initialize;
    std::function<void()> showBanner;
    std::function<void()> hideBanner;

    void Initialize() const { Call(initialize); }
    void ShowBanner() const { Call(showBanner); }
    void HideBanner() const { Call(hideBanner); }

private:
    static void Call(const std::function<void()>& slot) {
        if (slot) slot();
    }
};

}  // namespace Game::UI
