/*
 * Brings the game's scene into a world from the boot settings. BootScene hands the device language
 * to the world first, then instantiates the scene and adjusts the copy's name and frame-rate
 * labels.
 */
#include "game/core/scene_boot.hpp"

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "game/core/engine.hpp"
#include "game/debug/fps_logger.hpp"
#include "game/progression/device_language.hpp"

namespace Game {

engine::GameObject* BootScene(engine::World& world, const BootSettings& settings) {
    // Must precede the instantiation, since managers created by it may already need the language.
    world.GetSystem<DeviceLanguage>().language = settings.systemLanguage;

    engine::GameObject* scene = engine::Instantiate(world, settings.scenePath);
    if (!scene) {
        engine::Log::Error("The game's scene (" + settings.scenePath + ") did not load; the game runs without it");
        return nullptr;
    }
    const std::string& name = scene->name();
    // Only a trailing suffix is cut: "scene(Clone)" becomes "scene".
    if (name.size() >= Engine::CLONE_SUFFIX.size() && name.ends_with(Engine::CLONE_SUFFIX))
        scene->SetName(name.substr(0, name.size() - Engine::CLONE_SUFFIX.size()));

    if (settings.showFps) {
        // The search includes inactive labels, as the label is normally off.
        auto labels = world.FindObjectsOfType<FPSLogger>(true);
        if (labels.empty()) engine::Log::Warning("--fps: the scene has no FPSLogger");
        for (FPSLogger* label : labels) {
            label->SetEnabled(true);
            label->gameObject().SetActive(true);
        }
    }
    return scene;
}

}  // namespace Game
