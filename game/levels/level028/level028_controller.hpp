// Room 28: the locks on the door. Once every one of them is gone, the door opens.
#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level028 {

class Level028Lock;

class Level028Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::vector<engine::Weak<Level028Lock>> locks;

    void CheckDoor();
    bool opened() const { return _opened; }

private:
    bool _opened = false;
};

}  // namespace Game::Levels::Level028
