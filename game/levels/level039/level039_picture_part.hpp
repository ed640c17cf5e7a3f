// Room 39: one torn piece of the picture over the door, dragged about freely within its limits
// (DragBehaviour, both axes). Pressed it plays "Paper" and lifts to the front (local z LIFTED_Z).
// Let go within SNAP_RADIUS units of its `requiredPosition` (local x and y, in the picture) it plays
// "PaperPlace", runs there and turns upright in SNAP_TIME s, takes no more drags, marks its hint
// solved and tells its `controller`; let go farther off it stays where it is.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level039 {

class Level039Controller;

class Level039PicturePart : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SNAP_RADIUS = 1.0f;
    static constexpr float SNAP_TIME = 0.5f;
    static constexpr float LIFTED_Z = -0.3f;
    static constexpr float LYING_Z = -0.1f;
    static constexpr float PLACED_Z = -0.05f;

    // Whether a piece let go at `at` snaps to `required` (both local, x and y).
    static bool Snaps(engine::Vec2 at, engine::Vec2 required);

    engine::Vec2 requiredPosition{};
    engine::Weak<Level039Controller> controller;
    engine::Weak<Hints::HintAdapter> _hint;

    bool placed() const { return _placed; }

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    bool _placed = false;
};

}  // namespace Game::Levels::Level039
