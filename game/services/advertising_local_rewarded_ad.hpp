// The desktop's rewarded video: a full-screen overlay with a countdown and a close button. The
// countdown's end raises `onRewarded` (the reward); closing early grants nothing. See
// LocalFullScreenAd for readiness and the countdown.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "game/services/advertising_local_full_screen_ad.hpp"
#include "game/services/advertising_rewarded_ad.hpp"

namespace Game::Services {

class LocalRewardedAd : public RewardedAd, public LocalFullScreenAd {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr double DEFAULT_CPM = 12.0;
    static constexpr float DEFAULT_DURATION = 10.0f;

    LocalRewardedAd() : LocalFullScreenAd(AD_TYPE_REWARDED, "Rewarded video", DEFAULT_CPM, DEFAULT_DURATION) {}

    bool IsLoaded() const override { return Loaded(*this); }
    void Show() override;
    // The overlay's close button.
    void Close() { CloseEarly(); }

    void Update() override;
    void OnDisable() override { CloseEarly(); }
};

}  // namespace Game::Services
