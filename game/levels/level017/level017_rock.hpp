// A heavy piece pushed aside by the finger (room 17's rock in front of the carving; other rooms may
// reuse it for anything that is slid out of the way). It stays where it is let go. Let go at
// `_solveHintPosition` its hint is solved, as DragBehaviour reports positions: Left / Right on the
// horizontal range, Top / Bottom on the vertical one, Middle away from the ends of every axis it
// moves along. Nothing else happens, so it can be pushed back and forth freely.
#pragma once

#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level017 {

class Level017Rock : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Hints::HintAdapter> _hint;
    Position _solveHintPosition = Position::Left;

    // Whether the target is now at `position` of its range.
    bool IsAt(Position position) const;

protected:
    void OnPointerUpEvent() override;
};

}  // namespace Game::Levels::Level017
