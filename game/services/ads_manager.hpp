// The advertising front end: when an interstitial may be shown, rewarded videos with a completion,
// the banner, and a revenue event for every paid impression. The rest of the game talks to it, never
// to the mediation SDK.
//
// Nothing is shown before Initialize, which the consent sequence calls once the player has accepted
// the privacy policy: it starts the mediation SDK and then analytics.
//
// Interstitials: every ShowInterstitial is one occasion; once INTERSTITIAL_SHOW_FREQUENCY occasions
// have passed since the last full-screen advertisement, the next occasion with one loaded shows it.
// A rewarded video (and Initialize) starts the count again.
//
// Rewarded videos: the completion given to ShowRewardedVideo runs with true when the reward is
// granted (RewardedOnComplete, wired to the rewarded ad's reward event in the template) and never
// otherwise; a video left early leaves it pending until the next request replaces it.
//
// Singleton: Instance() is the registered manager while it exists, else the first one found in the
// active world. The first manager created registers itself; a second one never replaces it.
#pragma once

#include <functional>
#include <string>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/services/advertising_banner_ad.hpp"
#include "game/services/advertising_impression.hpp"
#include "game/services/advertising_interstitial_ad.hpp"
#include "game/services/advertising_rewarded_ad.hpp"

namespace Game::Managers {

class AdsManager : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr int INTERSTITIAL_SHOW_FREQUENCY = 5;
    static constexpr const char* REVENUE_CURRENCY = "USD";
    // The part of the price that reaches the game.
    static constexpr double REVENUE_SHARE = 0.9;
    static constexpr const char* DEFAULT_MEDIATION_PLATFORM = "LocalAds";

    static AdsManager* Instance();

    // Set in the template: the SDK's ad components. The banner shows while its object is active.
    engine::Weak<Services::RewardedAd> m_RewardedAdObject;
    engine::Weak<Services::InterstitialAd> m_InterstitialAdObject;
    engine::Weak<Services::BannerAd> m_BannerAdObject;
    // The mediation SDK's short name: the revenue events' ad platform, and "ad_<name in lower case>".
    std::string mediationPlatform = DEFAULT_MEDIATION_PLATFORM;

    void Initialize();
    void ShowInterstitial();
    bool IsRewardedVideoLoaded() const;
    // Presents a video without waiting for its result (level skips); nothing when none is loaded.
    void ShowRewardedVideo();
    // Presents a video; `onComplete` runs with true once the reward is granted. With none loaded,
    // opens the NoAds dialog instead (AdsNoAdsDialog).
    void ShowRewardedVideo(std::function<void(bool)> onComplete);
    void RewardedOnComplete();
    void ShowBanner();
    void HideBanner();
    void OnAdImpression(const Services::AdImpression& impression);

    int showAdsEventsCounter() const { return m_ShowAdsEventsCounter; }
    bool rewardedCompletionPending() const { return static_cast<bool>(m_RewardedVideoOnComplete); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PresentRewarded();
    void OpenNoAdsDialog();

    static inline engine::Weak<AdsManager> _instance;
    int m_ShowAdsEventsCounter = 0;
    std::function<void(bool)> m_RewardedVideoOnComplete;
    int _impressionListener = 0;
};

}  // namespace Game::Managers
