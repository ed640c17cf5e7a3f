// Room 11: the rope that holds the box under the ceiling; its 2D collider is the trigger the arrow
// has to touch. Cut(): "Snap", its hint is solved, the rope and its trigger go, and the box falls to
// local y BOX_FLOOR_Y in 0.3 s (expo in); landing it breaks ("BreakBox"): the box is hidden and
// `brokenBox` and `key`, what it held, are shown.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"

namespace Game::Levels::Level011 {

class Level011Rope : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float BOX_FLOOR_Y = -3.38f;
    static constexpr float FALL_TIME = 0.3f;

    engine::Weak<engine::Transform> box;
    engine::Weak<engine::GameObject> brokenBox;
    engine::Weak<engine::GameObject> key;
    engine::Weak<Hints::HintAdapter> _hint;

    void Cut();
    bool cut() const { return _cut; }
    bool boxBroken() const { return _boxBroken; }
    // The trigger in the world; empty once the rope is cut (or without a collider).
    bool TriggerBounds(engine::Rect& bounds) const;

private:
    void BreakBox();
    bool _cut = false;
    bool _boxBroken = false;
};

}  // namespace Game::Levels::Level011
