// The rules every shipped room keeps, checked on the templates by `roomlock --check-assets` (and by
// tests on broken fixture rooms). One line per problem, "<file>: <object path>: <what>":
//
//   - the level list: a configured GameManager.maxLevelId larger than the list is refused;
//   - a room has a LevelController, and the theme it names is the theme of the frame it includes
//     (templates/rooms/frames/<theme>.json): the corridor placed behind the door follows the
//     LevelController, so a mismatch shows one theme's corridor in another theme's frame;
//   - every tappable object (a 2D collider on an object whose components take pointer input) is at
//     least a fingertip (FINGERTIP units) wide and tall, and stays above the inventory bar with the
//     room placed where the level flow places it;
//   - every HintAdapter is registered: a direct child of the object holding the room's
//     HintsController.
//
// What a single component needs (a step's hint, a hint's target, an item's icon) each component
// reports itself (Component::CheckConfiguration); the checker asks those of every template.
#pragma once

#include <string>
#include <vector>

namespace engine {
class AssetManager;
}

namespace Game::Levels {

// A fingertip at phone size, in world units.
inline constexpr float FINGERTIP = 0.9f;
// The top edge of the inventory bar (260 of 1920 reference pixels at the bottom), in world units.
inline constexpr float INVENTORY_BAR_TOP = -9.6f + 2.6f;
// The height between the bar and the top bar (120 reference pixels): a collider at least this tall
// is a view or panel over the whole room, not a prop.
inline constexpr float PLAYABLE_HEIGHT = 9.6f - 1.2f - INVENTORY_BAR_TOP;
inline constexpr const char* LEVEL_LIST_TEMPLATE = "templates/managers/game.json";

// The level list's own problems, and every listed room's.
std::vector<std::string> CheckLevelList(engine::AssetManager& assets, const std::string& listPath = LEVEL_LIST_TEMPLATE);
// One room template's problems (the room rules above; not its components' own reports).
std::vector<std::string> CheckRoom(engine::AssetManager& assets, const std::string& roomPath);

}  // namespace Game::Levels
