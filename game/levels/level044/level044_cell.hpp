// Room 44: one socket of the digit rings. `digit` is the disc now in it (a child of the cell) and
// `digitValue` the number on that disc; the cell is right when it shows `requiredValue`.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level044 {

class Level044Cell : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::Transform> digit;
    int digitValue = 0;
    int requiredValue = 0;

    bool Valid() const { return digitValue == requiredValue; }
};

}  // namespace Game::Levels::Level044
