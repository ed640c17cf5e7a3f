// Room 20: the view through the telescope, a wide picture of the land outside dragged about under
// the eyepiece (both axes, within its limits). It lives in the telescope's view, which the
// telescope shows and the close button hides; each time the view opens it starts from the middle
// of the picture (`restPosition`).
#pragma once

#include "engine/core/math.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level020 {

class Level020Outside : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Vec2 restPosition{};

    void OnEnable() override;
};

}  // namespace Game::Levels::Level020
