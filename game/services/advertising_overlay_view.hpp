// What a local full-screen advertisement looks like: a full-screen interface overlay with a
// countdown and a close button. The local ad components drive it; the overlay only draws and
// reports the close button. LocalAdOverlay is the desktop's.
//
// An ad uses the view set in its template, else the first one in the scene. Without any, the local
// advertisements still run their countdown and write what they show to the log, which is all a
// headless run needs.
#pragma once

#include <functional>
#include <string>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game::Services {

class AdOverlayView : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    struct Content {
        std::string adType;     // AD_TYPE_INTERSTITIAL or AD_TYPE_REWARDED
        std::string network;    // shown as the "advertiser"
        float seconds = 0;      // the countdown's length
        // The close button: ends the advertisement at once (a rewarded one then grants nothing).
        std::function<void()> close;
    };

    virtual void ShowOverlay(const Content& content) = 0;
    // Seconds left on the countdown, every frame while the overlay is up.
    virtual void UpdateCountdown(float secondsLeft) = 0;
    virtual void HideOverlay() = 0;
};

}  // namespace Game::Services
