// Room 42: puts the magnifier in the player's hand once it is taken from the box: `lens` is shown
// where the template placed it and takes drags from then on.
#pragma once

#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level042 {

class Level042Lens;

class Level042LensActivator : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Level042Lens> lens;

    void Activate();
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;
};

}  // namespace Game::Levels::Level042
