// Room 48: one socket of the digit board (RingCell): `digit` is the digit plate now in it.
#pragma once

#include "game/levels/common/ring_cell.hpp"

namespace Game::Levels::Level048 {

class Level048Cell : public RingCell {
public:
    ROOMLOCK_COMPONENT_NAME()
};

}  // namespace Game::Levels::Level048
