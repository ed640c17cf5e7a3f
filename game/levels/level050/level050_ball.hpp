// Room 50: a ball on the hex board. Each colour carries its own raised symbol (blue a drop, green a
// leaf, red a star), so the colours read by shape as well.
#pragma once

#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level050 {

class Level050Ball : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    enum class BallColor { Blue = 0, Green = 1, Red = 2, None = 3 };

    BallColor ballColor = BallColor::Blue;
};

}  // namespace Game::Levels::Level050
