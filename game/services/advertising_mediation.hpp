// The advertising mediation SDK as a whole, as a world system: World::GetSystem<AdvertisingMediation>().
//
// It is started once, after the player has accepted the privacy policy (AdsManager::Initialize);
// until then no advertisement is ready, whatever the ad components are configured to do. The ad
// components report every impression they show through ReportImpression, and the listeners
// (AdsManager) turn paid ones into revenue events. Everything runs on the main thread.
#pragma once

#include <functional>

#include "engine/core/listener_list.hpp"
#include "engine/scene/world.hpp"
#include "game/services/advertising_impression.hpp"

namespace Game::Services {

class AdvertisingMediation : public engine::System {
public:
    explicit AdvertisingMediation(engine::World&) {}

    // Starts the SDK (with the player's consent). A second call changes nothing.
    void Initialize();
    bool initialized() const { return _initialized; }

    int AddImpressionListener(std::function<void(const AdImpression&)> listener) {
        return _impressionListeners.Add(std::move(listener));
    }
    void RemoveImpressionListener(int id) { _impressionListeners.Remove(id); }
    // Called by the ad components when an advertisement has been put on screen.
    void ReportImpression(const AdImpression& impression) { _impressionListeners.Notify(impression); }

private:
    bool _initialized = false;
    engine::ListenerList<const AdImpression&> _impressionListeners;
};

}  // namespace Game::Services
