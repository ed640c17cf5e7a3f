// Where review clients come from: a world system that creates one IReviewManager per rating dialog.
// On desktop it makes DesktopReviewManagers with `desktopSettings`; an Android build (or a test)
// installs its own factory.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/world.hpp"
#include "game/services/review_desktop_manager.hpp"
#include "game/services/review_manager.hpp"

namespace Game {

class ReviewService : public engine::System {
public:
    using Factory = std::function<std::unique_ptr<IReviewManager>(engine::World&)>;

    explicit ReviewService(engine::World& world) : _world(world) {}

    // Used by the desktop clients created from now on.
    DesktopReviewManager::Settings desktopSettings;

    // An empty factory brings back the desktop one.
    void SetFactory(Factory factory) { _factory = std::move(factory); }
    std::unique_ptr<IReviewManager> CreateManager() {
        if (_factory) return _factory(_world);
        return std::make_unique<DesktopReviewManager>(_world, desktopSettings);
    }

private:
    engine::World& _world;
    Factory _factory;
};

}  // namespace Game
