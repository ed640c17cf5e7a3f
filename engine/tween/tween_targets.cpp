/*
 * Finds the tween manager for a target by asking the component or scene object for its world; null
 * or any other kind of object logs an error and gives an empty host.
 */
#include "engine/tween/tween_targets.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

TweenHost FindTweenHost(Object* object) {
    World* world = nullptr;
    if (auto* component = dynamic_cast<Component*>(object)) world = &component->world();
    else if (auto* go = dynamic_cast<GameObject*>(object)) world = &go->world();
    if (!world) {
        Log::Error("Tween: the target is not a component or scene object, so it has no world to tween in");
        return {};
    }
    return {&world->GetSystem<TweenManager>(), object};
}

}  // namespace engine
