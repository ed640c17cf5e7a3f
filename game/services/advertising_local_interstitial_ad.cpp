/*
 * Runs the interstitial on the shared countdown, started by Show and advanced by Update.
 */
#include "game/services/advertising_local_interstitial_ad.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"

namespace Game::Services {

void LocalInterstitialAd::Show() {
    // The overlay may outlive this ad, so its close callback holds a weak reference and does
    // nothing once the ad is gone.
    engine::Weak<LocalInterstitialAd> self(this);
    Present(*this, [self] { if (auto* ad = self.Get()) ad->Close(); }, nullptr);
}

void LocalInterstitialAd::Update() { Tick(world().time().unscaledDeltaTime); }

ROOMLOCK_REGISTER_COMPONENT(LocalInterstitialAd, [](auto& t) {
    t.Base(engine::TypeTag<InterstitialAd>{});
    RegisterLocalFullScreenAdFields<LocalInterstitialAd>(t);
    t.Method("Close", &LocalInterstitialAd::Close);
});

}  // namespace Game::Services
