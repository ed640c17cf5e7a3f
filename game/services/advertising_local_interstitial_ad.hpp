// The desktop's interstitial: a full-screen overlay with a countdown and a close button, no reward.
// See LocalFullScreenAd for readiness and the countdown.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "game/services/advertising_interstitial_ad.hpp"
#include "game/services/advertising_local_full_screen_ad.hpp"

namespace Game::Services {

class LocalInterstitialAd : public InterstitialAd, public LocalFullScreenAd {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr double DEFAULT_CPM = 4.0;
    static constexpr float DEFAULT_DURATION = 5.0f;

    LocalInterstitialAd()
        : LocalFullScreenAd(AD_TYPE_INTERSTITIAL, "Interstitial", DEFAULT_CPM, DEFAULT_DURATION) {}

    bool IsLoaded() const override { return Loaded(*this); }
    void Show() override;
    // The overlay's close button.
    void Close() { CloseEarly(); }

    void Update() override;
    void OnDisable() override { CloseEarly(); }
};

}  // namespace Game::Services
