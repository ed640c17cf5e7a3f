// The mediation SDK's banner: it shows while its scene object is active (AdsManager::ShowBanner and
// HideBanner switch the object) and once advertising has started.
//
// LocalBannerAd is the desktop provider; an Android build puts its SDK's component here instead.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game::Services {

class BannerAd : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Whether a banner is on screen now.
    virtual bool IsShowing() const = 0;
};

}  // namespace Game::Services
