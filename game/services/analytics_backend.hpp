// Which analytics SDK a run talks to, and under which user id: a world system,
// World::GetSystem<AnalyticsBackend>().
//
// The app (or a test) installs one with Install. Left alone, the first use makes the desktop's
// LocalAnalyticsSdk in the preference store's folder (the data folder), with the installation's
// device id from that folder as user id; with no folder open (a store in memory only) the events
// are dropped with a log line, and the user id is made up for this run.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/world.hpp"
#include "game/services/analytics_sdk.hpp"

namespace Game::Services {

class AnalyticsBackend : public engine::System {
public:
    explicit AnalyticsBackend(engine::World& world) : _world(world) {}

    void Install(std::unique_ptr<AnalyticsSdk> sdk, std::string userId);
    AnalyticsSdk& sdk();
    const std::string& userId();

private:
    void MakeDefault();

    engine::World& _world;
    std::unique_ptr<AnalyticsSdk> _sdk;
    std::string _userId;
};

}  // namespace Game::Services
