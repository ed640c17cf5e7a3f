// What the desktop's local rewarded and interstitial advertisements share: their settings, a
// countdown on the full-screen overlay, and the impression each one reports when it goes up.
//
// An advertisement is loaded when its `ready` setting is on, advertising has started
// (AdvertisingMediation) and it is not on screen already; turning `ready` off simulates "no
// advertisement loaded". Presenting it puts the overlay up with the countdown; the countdown's end
// counts as watched, the close button (or the ad going away) as left early. The countdown runs on
// the engine clock's unscaled time, so a paused game does not freeze it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/services/advertising_impression.hpp"
#include "game/services/advertising_overlay_view.hpp"

namespace Game::Services {

class LocalFullScreenAd {
public:
    static constexpr const char* LOCAL_NETWORK = "LocalNetwork";

    // Settings (template fields of the local ad components).
    bool ready = true;        // whether an advertisement is loaded
    float duration = 5;       // seconds of countdown
    std::string network = LOCAL_NETWORK;
    double cpm = 0;           // the fixed price the local network reports, US dollars per thousand
    AdPriceAccuracy priceAccuracy = AdPriceAccuracy::Precise;
    // The overlay to show on; none: the first one in the scene (the interface canvas holds it),
    // and with none there the countdown runs without a picture.
    engine::Weak<AdOverlayView> overlay;

    bool showing() const { return _showing; }
    float secondsLeft() const { return _showing ? _secondsLeft : 0; }

protected:
    LocalFullScreenAd(const char* adType, const char* label, double defaultCpm, float defaultDuration);
    ~LocalFullScreenAd() = default;
    LocalFullScreenAd(const LocalFullScreenAd&) = delete;
    LocalFullScreenAd& operator=(const LocalFullScreenAd&) = delete;

    bool Loaded(const engine::Component& owner) const;
    // Puts the advertisement on screen and reports its impression; `finished` runs once, with true
    // when the countdown ran out and false when it was closed early. False (logged) when not loaded.
    bool Present(engine::Component& owner, std::function<void()> closeButton, std::function<void(bool watched)> finished);
    void Tick(float deltaTime);
    // Ends a running advertisement early; nothing when none runs.
    void CloseEarly() { Finish(false); }

private:
    void Finish(bool watched);

    const char* _adType;
    const char* _label;  // for the log: "Interstitial", "Rewarded video"
    bool _showing = false;
    float _secondsLeft = 0;
    engine::Weak<AdOverlayView> _shownOn;
    std::function<void(bool)> _finished;
};

// Registers the settings above as template fields of a local ad component T.
template <class T, class Builder>
void RegisterLocalFullScreenAdFields(Builder& t) {
    t.Field("ready", &T::ready);
    t.Field("duration", &T::duration);
    t.Field("network", &T::network);
    t.Field("cpm", &T::cpm);
    t.Field("priceAccuracy", &T::priceAccuracy);
    t.Field("overlay", &T::overlay);
}

}  // namespace Game::Services
