// Room 44: one socket of the digit rings (RingCell): `digit` is the disc now in it.
#pragma once

#include "game/levels/common/ring_cell.hpp"

namespace Game::Levels::Level044 {

class Level044Cell : public RingCell {
public:
    ROOMLOCK_COMPONENT_NAME()
};

}  // namespace Game::Levels::Level044
