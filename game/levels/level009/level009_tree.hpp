// Room 9: the tree that holds the door shut, felled with the axe from the inventory bar. While the
// `spears` still stand, the axe glances off: "Hit", tree and spears shake for 0.4 s (strength 0.1)
// and the axe stays in the bar. With the spears down: "Hit", the tree's collider goes off and it
// shakes for 0.7 s; 0.3 s later it falls ("Tree") to -78 degrees in 2 s (expo in), the axe is used
// up and the hint is solved; when the fall ends the door opens.
//
// The tree keeps the axe in the bar itself (the template leaves removeEntityOnUse off and the base
// `_hint` empty): a blow that glances off must neither use the axe up nor count as the step done.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/entity_behaviour.hpp"
#include "game/levels/level009/level009_spears.hpp"

namespace Game::Levels::Level009 {

class Level009Tree : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float BLOCKED_SHAKE_TIME = 0.4f;
    static constexpr float SHAKE_STRENGTH = 0.1f;
    static constexpr float CHOP_SHAKE_TIME = 0.7f;
    static constexpr float FALL_DELAY = 0.3f;
    static constexpr float FALL_ANGLE = -78.0f;
    static constexpr float FALL_TIME = 2.0f;

    engine::Weak<Level009Spears> spears;
    // The object that turns when the tree falls (pivot at the foot of the trunk); none: the tree's own.
    engine::Weak<engine::Transform> trunk;
    // Solved when the tree starts to fall.
    engine::Weak<Hints::HintAdapter> _fallHint;

    bool felled() const { return _felled; }
    bool fallen() const { return _fallen; }

protected:
    void OnEntityUsed() override;

private:
    void Fall();
    engine::Transform& Trunk();

    bool _felled = false;
    bool _fallen = false;
};

}  // namespace Game::Levels::Level009
