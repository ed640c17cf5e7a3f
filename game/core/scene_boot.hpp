// Start-up of the game: the device language is made known to the managers, then the persistent
// scene (assets/templates/scene.json, whose Engine composes everything else) is instantiated.
//
// A scene that does not load is logged and the game runs on without it: nothing throws.
#pragma once

#include <string>

#include "engine/platform/system_language.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Game {

struct BootSettings {
    static constexpr const char* SCENE_PATH = "templates/scene.json";

    std::string scenePath = SCENE_PATH;  // under the assets root
    engine::SystemLanguage systemLanguage = engine::SystemLanguage::Unknown;
    bool showFps = false;  // --fps: the frame-rate label is shown
};

// Returns the scene's root object (named after its template), or null when it did not load.
engine::GameObject* BootScene(engine::World& world, const BootSettings& settings);

}  // namespace Game
