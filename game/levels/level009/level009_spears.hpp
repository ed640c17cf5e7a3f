// Room 9: the row of spears standing guard round the tree, slid straight down into the floor
// (DragBehaviour, vertical). A tap lowers them at once; so does a drag let go at the bottom of the
// range (within deltaPosition of verticalLimits.x). Lowering moves them to verticalLimits.x in
// 0.4 s, marks the hint solved and stops them taking pointer events. Let go anywhere else, they go
// back up to verticalLimits.y in 0.4 s.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level009 {

class Level009Spears : public Behaviours::DragBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float MOVE_TIME = 0.4f;

    engine::Weak<Hints::HintAdapter> _hint;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // Lowered (or on their way down): the tree is open to the axe.
    bool lowered() const { return _lowered; }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    void StopMoving();
    void Lower();
    bool _lowered = false;
};

}  // namespace Game::Levels::Level009
