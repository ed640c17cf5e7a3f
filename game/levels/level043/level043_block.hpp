// Room 43: one block of the sliding-block board, sliding along its own axis (dragDirection
// Horizontal or Vertical). Its object sits on the centre of its first cell (the leftmost, or the
// lowest), `cellID`, which the template sets to agree with its position. Pressed, it may slide over
// the free cells in line with it and no further; released, it snaps to the nearest cell along its
// axis in SNAP_TIME s (a half going to the even cell), the board takes no presses meanwhile, and
// then the board checks for the win.
#pragma once

#include "engine/scene/object.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level043 {

class Level043Field;

class Level043Block : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SNAP_TIME = 0.1f;

    int size = 1;
    int cellID = 0;
    engine::Weak<Level043Field> field;

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    bool _pressed = false;
};

}  // namespace Game::Levels::Level043
