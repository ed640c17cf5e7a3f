/*
 * Runs the rewarded video on the shared countdown and turns its outcome into the reward event.
 */
#include "game/services/advertising_local_rewarded_ad.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"

namespace Game::Services {

void LocalRewardedAd::Show() {
    engine::Weak<LocalRewardedAd> self(this);
    Present(
        *this, [self] { if (auto* ad = self.Get()) ad->Close(); },
        [self](bool watched) {
            auto* ad = self.Get();
            // The reward needs both a countdown that ran out and an ad that still exists; closing
            // early arrives here as false.
            if (watched && ad) ad->onRewarded.Invoke();
        });
}

void LocalRewardedAd::Update() { Tick(world().time().unscaledDeltaTime); }

ROOMLOCK_REGISTER_COMPONENT(LocalRewardedAd, [](auto& t) {
    t.Base(engine::TypeTag<RewardedAd>{});
    RegisterLocalFullScreenAdFields<LocalRewardedAd>(t);
    t.Method("Close", &LocalRewardedAd::Close);
});

}  // namespace Game::Services
