// Marks a debugging aid inside a level template: its object deactivates itself on creation, so the
// aid stays hidden in play (activate it by hand while working on the room).
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game {

class LevelDebugger : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    void Awake() override;
};

}  // namespace Game
