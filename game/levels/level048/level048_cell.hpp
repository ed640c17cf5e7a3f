// Room 48: one socket of the digit board. `digit` is the digit plate now in it (a child of the
// cell) and `digitValue` the number that plate shows; the socket wants `requiredValue`.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level048 {

class Level048Cell : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::Transform> digit;
    int digitValue = 0;
    int requiredValue = 0;

    bool Valid() const { return digitValue == requiredValue; }
};

}  // namespace Game::Levels::Level048
