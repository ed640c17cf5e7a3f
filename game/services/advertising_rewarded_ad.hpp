// The mediation SDK's rewarded video, as the game sees it: a component that may have a video ready,
// presents it on request and raises `onRewarded` when the player has earned the reward (the
// template wires it to AdsManager::RewardedOnComplete). A video left early raises nothing.
//
// LocalRewardedAd is the desktop provider; an Android build puts its SDK's component here instead.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/reflect/event_binding.hpp"
#include "engine/scene/component.hpp"

namespace Game::Services {

class RewardedAd : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Raised once per video watched to the end.
    engine::EventBinding onRewarded;

    virtual bool IsLoaded() const = 0;
    // Presents the video when one is loaded; otherwise logs and does nothing.
    virtual void Show() = 0;
};

}  // namespace Game::Services
