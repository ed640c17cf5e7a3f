// Room 18: the chain hanging from the ceiling, pulled straight down. Wherever it is let go it
// springs back to the top of its range in 1 s (elastic). The first time it is let go at the bottom
// the slab it works (`hoverTransform`) rises 3 units in 2 s with "Gears", the key behind the slab
// can be taken (`keyCollider` on) and the hint is solved; later pulls only spring back.
#pragma once

#include "engine/physics2d/collider_2d.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level018 {

class Level018Chain : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float RETURN_TIME = 1.0f;
    static constexpr float RISE = 3.0f;
    static constexpr float RISE_TIME = 2.0f;

    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<engine::Transform> hoverTransform;
    engine::Weak<engine::Collider2D> keyCollider;

    bool pulled() const { return _pulled; }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    void StopMoving();
    bool _pulled = false;
};

}  // namespace Game::Levels::Level018
