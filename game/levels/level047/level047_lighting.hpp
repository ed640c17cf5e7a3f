// Room 47: one lightning arc between the towers, belonging to a pair of buttons (`buttons`, two):
// it burns while either of them is on. Its flicker (an Animator on the arc) runs at a speed drawn
// once between 1 and 1.1, so neighbouring arcs never flicker in step.
#pragma once

#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level047 {

class Level047Button;

class Level047Lighting : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float MIN_SPEED = 1.0f;
    static constexpr float MAX_SPEED = 1.1f;

    std::vector<engine::Weak<Level047Button>> buttons;
    // The arc itself (with its Animator); shown while burning.
    engine::Weak<engine::GameObject> bolt;

    void Start() override;

    // Shows the arc when either button is on; true when it burns.
    bool Refresh();
    bool burning() const;
    float speed() const { return _speed; }

private:
    float _speed = 1.0f;
};

}  // namespace Game::Levels::Level047
