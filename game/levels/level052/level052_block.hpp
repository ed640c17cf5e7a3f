// Room 52: one block of the tower. `size` is its width rank (a block lies only on a larger one),
// `height` what it adds to its stack.
#pragma once

#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level052 {

class Level052Block : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    int size = 0;
    float height = 0.5f;

    engine::Transform& BlockTransform() { return *_transform; }
};

}  // namespace Game::Levels::Level052
