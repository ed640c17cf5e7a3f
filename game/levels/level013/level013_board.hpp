// Room 13: a board nailed across the wall niche, slid along its drag direction (DragBehaviour).
// Once it reaches the end of its range named by `requiredPosition` (Left or Right for a board
// that slides sideways, Bottom or Top for one that slides up and down) it locks: it takes no more
// drags, moves to (`targetX`, `targetY`) in its parent in 0.3 s, marks its hint solved, and switches
// `parentCollider` off, the cover that kept the finger from what the board was hiding. Let go
// anywhere else it stays where it was let go.
#pragma once

#include "engine/physics2d/collider_2d.hpp"
#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level013 {

class Level013Board : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float MOVE_TIME = 0.3f;

    Position requiredPosition = Position::Right;
    float targetX = 0;
    float targetY = 0;
    engine::Weak<engine::Collider2D> parentCollider;
    engine::Weak<Hints::HintAdapter> _hint;

    // Whether the board is at its required end now (Middle never is).
    bool AtRequiredEnd() const;
    bool locked() const { return _locked; }

protected:
    void OnDragEvent() override;
    void OnPointerUpEvent() override;

private:
    void Lock();
    bool _locked = false;
};

}  // namespace Game::Levels::Level013
