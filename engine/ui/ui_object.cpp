/*
 * Creates objects laid out by a RectTransform and finds that transform again.
 */
#include "engine/ui/ui_object.hpp"

#include <memory>

#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

GameObject& CreateUIObject(World& world, std::string name, Transform* parent) {
    GameObject& go = world.CreateObject(std::move(name), parent, std::make_unique<RectTransform>());
    // The unchecked cast is sound because the line above supplies a RectTransform as the
    // transform.
    static_cast<RectTransform&>(go.transform()).ApplyLayout();
    return go;
}

RectTransform* RectTransformOf(GameObject& object) { return dynamic_cast<RectTransform*>(&object.transform()); }

}  // namespace engine
