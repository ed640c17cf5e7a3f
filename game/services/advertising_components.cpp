// Template registrations of the advertising SDK's component interfaces, so that templates can
// refer to them (AdsManager's ad objects, an ad's overlay) and bind their events.
#include "engine/reflect/registration.hpp"
#include "game/services/advertising_banner_ad.hpp"
#include "game/services/advertising_impression.hpp"
#include "game/services/advertising_interstitial_ad.hpp"
#include "game/services/advertising_overlay_view.hpp"
#include "game/services/advertising_rewarded_ad.hpp"

namespace Game::Services {

ROOMLOCK_REGISTER_ENUM(AdPriceAccuracy, [](auto& e) {
    e.Value("Undisclosed", AdPriceAccuracy::Undisclosed);
    e.Value("Estimated", AdPriceAccuracy::Estimated);
    e.Value("Precise", AdPriceAccuracy::Precise);
});

ROOMLOCK_REGISTER_COMPONENT(RewardedAd, [](auto& t) {
    t.Field("onRewarded", &RewardedAd::onRewarded);
    t.Method("Show", &RewardedAd::Show);
});

ROOMLOCK_REGISTER_COMPONENT(InterstitialAd, [](auto& t) { t.Method("Show", &InterstitialAd::Show); });

ROOMLOCK_REGISTER_COMPONENT(BannerAd);

ROOMLOCK_REGISTER_COMPONENT(AdOverlayView);

}  // namespace Game::Services
