// Fixture: what the layer check must let pass. The engine's own scene object is "game_object", and
// a comment or a string may name game/ (the folder this layer knows nothing of).
#pragma once
#include "engine/scene/game_object.hpp"
#include <engine/core/math.hpp>
inline const char* kWhere = "#include \"game/core/scene_boot.hpp\"";
