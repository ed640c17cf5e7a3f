/*
 * Decides when advertisements appear and passes their outcomes on. Interstitial requests go
 * through a counter that Initialize and rewarded videos reset; a rewarded request parks its
 * completion in a member until RewardedOnComplete takes it out. Between OnEnable and OnDisable the
 * manager also listens to the mediation system and turns impressions with a disclosed price into
 * analytics revenue events.
 */
#include "game/services/ads_manager.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/services/ads_no_ads_dialog.hpp"
#include "game/services/advertising_mediation.hpp"
#include "game/services/analytics_controller.hpp"

namespace Game::Managers {

AdsManager* AdsManager::Instance() {
    // A destroyed manager leaves the weak reference empty, which leads to a fresh search; a failed
    // search stores null and is repeated on the next call.
    if (AdsManager* live = _instance.Get()) return live;
    engine::World* world = engine::World::Active();
    AdsManager* found = world ? world->FindObjectOfType<AdsManager>(true) : nullptr;
    _instance = found;
    return found;
}

void AdsManager::Awake() {
    if (!_instance) _instance = this;
}

void AdsManager::OnEnable() {
    // The listener holds a weak reference instead of a plain this, so an impression that arrives
    // after the manager's destruction is ignored.
    engine::Weak<AdsManager> self(this);
    _impressionListener = world().GetSystem<Services::AdvertisingMediation>().AddImpressionListener(
        [self](const Services::AdImpression& impression) {
            if (AdsManager* manager = self.Get()) manager->OnAdImpression(impression);
        });
}

void AdsManager::OnDisable() {
    if (auto* mediation = world().FindSystem<Services::AdvertisingMediation>())
        mediation->RemoveImpressionListener(_impressionListener);
    _impressionListener = 0;
}

void AdsManager::Initialize() {
    m_ShowAdsEventsCounter = 0;
    world().GetSystem<Services::AdvertisingMediation>().Initialize();
    if (AnalyticsController* analytics = AnalyticsController::Instance())
        analytics->Initialize();
    else
        engine::Log::Error("AdsManager: no AnalyticsController to initialise");
}

void AdsManager::ShowInterstitial() {
    ++m_ShowAdsEventsCounter;
    // With a frequency of 5, calls one to four stop here. The fifth shows an advertisement if one
    // is loaded; otherwise the count stays at 5 and the sixth call, at 6, tries again.
    if (m_ShowAdsEventsCounter < INTERSTITIAL_SHOW_FREQUENCY) return;
    Services::InterstitialAd* interstitial = m_InterstitialAdObject.Get();
    // Not loaded when due: the count goes on, so the next occasion with one loaded shows it.
    if (!interstitial || !interstitial->IsLoaded()) return;
    m_ShowAdsEventsCounter = 0;
    interstitial->Show();
}

bool AdsManager::IsRewardedVideoLoaded() const {
    const Services::RewardedAd* rewarded = m_RewardedAdObject.Get();
    return rewarded && rewarded->IsLoaded();
}

void AdsManager::ShowRewardedVideo() {
    if (!IsRewardedVideoLoaded()) return;
    m_ShowAdsEventsCounter = 0;
    // Drops a completion left over from an earlier unfinished request, so this video's reward
    // cannot trigger it.
    m_RewardedVideoOnComplete = nullptr;
    PresentRewarded();
}

// With none loaded, onComplete is discarded without running, and a completion already pending
// stays in place.
void AdsManager::ShowRewardedVideo(std::function<void(bool)> onComplete) {
    if (!IsRewardedVideoLoaded()) {
        OpenNoAdsDialog();
        return;
    }
    m_ShowAdsEventsCounter = 0;
    m_RewardedVideoOnComplete = std::move(onComplete);
    PresentRewarded();
}

// Dereferences without a check: both callers have just confirmed through IsRewardedVideoLoaded
// that the object exists.
void AdsManager::PresentRewarded() { m_RewardedAdObject->Show(); }

void AdsManager::RewardedOnComplete() {
    // Taken out before it runs: a completion that asks for the next video must not lose that one's.
    auto onComplete = std::move(m_RewardedVideoOnComplete);
    // A moved-from std::function is in an unspecified state, so it is cleared explicitly;
    // rewardedCompletionPending reads it.
    m_RewardedVideoOnComplete = nullptr;
    if (onComplete) onComplete(true);
}

void AdsManager::ShowBanner() {
    if (Services::BannerAd* banner = m_BannerAdObject.Get()) banner->gameObject().SetActive(true);
}

void AdsManager::HideBanner() {
    if (Services::BannerAd* banner = m_BannerAdObject.Get()) banner->gameObject().SetActive(false);
}

void AdsManager::OnAdImpression(const Services::AdImpression& impression) {
    if (impression.priceAccuracy == Services::AdPriceAccuracy::Undisclosed) return;
    AnalyticsController* analytics = AnalyticsController::Instance();
    if (!analytics) return;
    // The cpm is the price of a thousand impressions: 0.5 gives 0.5 / 1000 * 0.9 = 0.00045 for
    // this one.
    analytics->LogAdRevenueEvent(mediationPlatform, impression.adType, impression.adNetwork, REVENUE_CURRENCY,
                                 impression.cpm / 1000.0 * REVENUE_SHARE);
}

void AdsManager::OpenNoAdsDialog() {
    auto* dialog = world().FindSystem<Services::AdsNoAdsDialog>();
    if (dialog && dialog->open) {
        dialog->open();
        return;
    }
    engine::Log::Warning("No rewarded video loaded, and no NoAds dialog to say so");
}

ROOMLOCK_REGISTER_COMPONENT(AdsManager, [](auto& t) {
    t.Field("m_RewardedAdObject", &AdsManager::m_RewardedAdObject);
    t.Field("m_InterstitialAdObject", &AdsManager::m_InterstitialAdObject);
    t.Field("m_BannerAdObject", &AdsManager::m_BannerAdObject);
    t.Field("mediationPlatform", &AdsManager::mediationPlatform);
    t.Method("Initialize", &AdsManager::Initialize);
    t.Method("ShowInterstitial", &AdsManager::ShowInterstitial);
    // ShowRewardedVideo is overloaded; the cast selects the version without arguments, so a
    // template binding carries no completion.
    t.Method("ShowRewardedVideo", static_cast<void (AdsManager::*)()>(&AdsManager::ShowRewardedVideo));
    t.Method("RewardedOnComplete", &AdsManager::RewardedOnComplete);
    t.Method("ShowBanner", &AdsManager::ShowBanner);
    t.Method("HideBanner", &AdsManager::HideBanner);
});

}  // namespace Game::Managers
