// One socket of a ring of digit sockets whose digits the room moves round. `digit` is the disc or
// plate now in it (a child of the cell) and `digitValue` the number it shows; the cell is right when
// it shows `requiredValue`. Rooms name their own cell type (register it with
// t.Base(engine::TypeTag<RingCell>{}); the fields come with it).
#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels {

class RingCell : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::Transform> digit;
    int digitValue = 0;
    int requiredValue = 0;

    bool Valid() const { return digitValue == requiredValue; }
};

}  // namespace Game::Levels
