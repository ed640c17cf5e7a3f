// Room 9: the tutorial controller of the room. It has no behaviour: the room teaches nothing new
// and asks for no tutorial step (the language tables still hold the room's tutorial texts).
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game::Levels::Level009 {

class Level009TutorialController : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()
};

}  // namespace Game::Levels::Level009
