/*
 * Runs a simulated full-screen advertisement from presentation to end for the component that owns
 * it. Present checks availability, stores the finish callback, shows the overlay and reports the
 * impression; Tick counts down and calls Finish(true) at zero, while Finish(false) records an
 * early close. The _showing flag ties them together: while it is set this object refuses another
 * Present, and once it is cleared Tick and Finish do nothing.
 */
#include "game/services/advertising_local_full_screen_ad.hpp"

#include <cmath>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/services/advertising_mediation.hpp"

namespace Game::Services {

LocalFullScreenAd::LocalFullScreenAd(const char* adType, const char* label, double defaultCpm, float defaultDuration)
    : duration(defaultDuration), cpm(defaultCpm), _adType(adType), _label(label) {}

bool LocalFullScreenAd::Loaded(const engine::Component& owner) const {
    if (!ready || _showing) return false;
    const auto* mediation = owner.world().FindSystem<AdvertisingMediation>();
    return mediation && mediation->initialized();
}

bool LocalFullScreenAd::Present(engine::Component& owner, std::function<void()> closeButton,
                                std::function<void(bool)> finished) {
    // On refusal `finished` is not called; the caller has only the false result to go by.
    if (!Loaded(owner)) {
        engine::Log::Warning(std::string(_label) + " not shown: none is loaded");
        return false;
    }
    float seconds = duration;
    // NaN compares false with everything, so the sign test alone would let it through and the
    // countdown would never reach zero.
    if (!std::isfinite(seconds) || seconds < 0) {
        engine::Log::Warning(std::string(_label) + ": the countdown must be a number of seconds, not " +
                             std::to_string(seconds) + "; it ends at once");
        seconds = 0;
    }
    _showing = true;
    // Even with zero seconds the countdown ends in the next Tick, not inside Present.
    _secondsLeft = seconds;
    _finished = std::move(finished);
    _shownOn = overlay ? overlay.Get() : owner.world().FindObjectOfType<AdOverlayView>(true);
    engine::Log::Info(std::string(_label) + " shown (" + network + ", " + std::to_string(static_cast<int>(std::ceil(seconds))) +
                      " s)");
    // The overlay is optional: without one the countdown still runs and ends as watched.
    if (AdOverlayView* view = _shownOn.Get()) {
        AdOverlayView::Content content{_adType, network, seconds, std::move(closeButton)};
        engine::World::Guard(view, "advertisement overlay", [&] { view->ShowOverlay(content); });
    }
    // The network counts the impression as soon as the advertisement is up, watched to the end or not.
    owner.world().GetSystem<AdvertisingMediation>().ReportImpression(AdImpression{priceAccuracy, _adType, network, cpm});
    return true;
}

void LocalFullScreenAd::Tick(float deltaTime) {
    if (!_showing) return;
    _secondsLeft -= deltaTime;
    if (_secondsLeft <= 0) {
        Finish(true);
        return;
    }
    if (AdOverlayView* view = _shownOn.Get())
        engine::World::Guard(view, "advertisement overlay", [&] { view->UpdateCountdown(_secondsLeft); });
}

void LocalFullScreenAd::Finish(bool watched) {
    // A close and the countdown can both try to end the advertisement; the later call stops here,
    // so `finished` runs at most once per presentation.
    if (!_showing) return;
    // Settle the state first: whatever `finished` does (ask for the next video, say) sees this one gone.
    _showing = false;
    _secondsLeft = 0;
    auto finished = std::move(_finished);
    _finished = nullptr;
    // Fetched before the Reset below, which would leave nothing to hide.
    AdOverlayView* view = _shownOn.Get();
    _shownOn.Reset();
    if (view) engine::World::Guard(view, "advertisement overlay", [&] { view->HideOverlay(); });
    engine::Log::Info(std::string(_label) + (watched ? " watched to the end" : " closed early"));
    if (finished) finished(watched);
}

}  // namespace Game::Services
