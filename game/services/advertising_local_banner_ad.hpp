// The desktop's banner: nothing is drawn; showing and hiding are written to the log, and each time a
// banner goes up it reports one impression. It shows while its object is active, advertising has
// started and its `ready` setting is on (off simulates "no banner loaded").
#pragma once

#include <string>

#include "engine/reflect/component_name.hpp"
#include "game/services/advertising_banner_ad.hpp"
#include "game/services/advertising_impression.hpp"

namespace Game::Services {

class LocalBannerAd : public BannerAd {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr double DEFAULT_CPM = 0.5;

    // Settings (template fields).
    bool ready = true;
    std::string network = "LocalNetwork";
    double cpm = DEFAULT_CPM;
    AdPriceAccuracy priceAccuracy = AdPriceAccuracy::Precise;

    bool IsShowing() const override { return _showing; }

    void OnEnable() override;
    // Puts the banner up once advertising has started while the object was already active.
    void Update() override { TryShow(); }
    void OnDisable() override;

private:
    void TryShow();

    bool _showing = false;
    bool _loggedWaiting = false;
};

}  // namespace Game::Services
