/*
 * Simulates a banner with flags and log lines. OnEnable tries to show it at once and Update tries
 * again until advertising has started and ready is on; the successful attempt reports one
 * impression, and OnDisable ends the showing.
 */
#include "game/services/advertising_local_banner_ad.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/services/advertising_mediation.hpp"

namespace Game::Services {

void LocalBannerAd::OnEnable() {
    _loggedWaiting = false;
    TryShow();
}

void LocalBannerAd::TryShow() {
    // Keeps the repeated calls from Update from reporting again; it also means that turning ready
    // off does not take down a banner already up.
    if (_showing) return;
    const auto* mediation = world().FindSystem<AdvertisingMediation>();
    if (!ready || !mediation || !mediation->initialized()) {
        if (!_loggedWaiting) {
            engine::Log::Info(ready ? "Banner requested; waiting for advertising to start" : "Banner requested; none is loaded");
            _loggedWaiting = true;
        }
        return;
    }
    _showing = true;
    engine::Log::Info("Banner shown (" + network + ")");
    world().GetSystem<AdvertisingMediation>().ReportImpression(AdImpression{priceAccuracy, AD_TYPE_BANNER, network, cpm});
}

void LocalBannerAd::OnDisable() {
    if (_showing) engine::Log::Info("Banner hidden");
    // Cleared so that the next activation counts as a new showing with its own impression.
    _showing = false;
}

ROOMLOCK_REGISTER_COMPONENT(LocalBannerAd, [](auto& t) {
    t.Base(engine::TypeTag<BannerAd>{});
    t.Field("ready", &LocalBannerAd::ready);
    t.Field("network", &LocalBannerAd::network);
    t.Field("cpm", &LocalBannerAd::cpm);
    t.Field("priceAccuracy", &LocalBannerAd::priceAccuracy);
});

}  // namespace Game::Services
