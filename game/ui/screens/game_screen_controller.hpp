// On the game screen: which bar the bottom shows. Bound to the screen's onShown, OnShown() looks at
// the room now loaded (GameManager's current level): a room that is itself a hidden-object search
// (a HOGController on its root) shows the list of sought objects, any other room the inventory cells.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class GameObject;
}

namespace Game::UI::Screens {

class GameScreenController : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Set in the template.
    engine::Weak<engine::GameObject> defaultCells;
    engine::Weak<engine::GameObject> hogCells;

    void OnShown();
};

}  // namespace Game::UI::Screens
