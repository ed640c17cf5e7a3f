// The mediation SDK's interstitial: a full-screen advertisement between levels, with no reward.
//
// LocalInterstitialAd is the desktop provider; an Android build puts its SDK's component here instead.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game::Services {

class InterstitialAd : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    virtual bool IsLoaded() const = 0;
    // Presents the advertisement when one is loaded; otherwise logs and does nothing.
    virtual void Show() = 0;
};

}  // namespace Game::Services
