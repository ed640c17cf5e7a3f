// Fixture: an engine source that reaches into the game, two ways.
#include "engine/render/allowed.hpp"
#  include "../../game/ui/ui_manager.hpp"
#include <game/core/scene_boot.hpp>
