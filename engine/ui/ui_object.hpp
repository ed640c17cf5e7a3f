// Making interface objects in code: a scene object with a RectTransform, laid out in its parent.
#pragma once

#include <string>

namespace engine {

class GameObject;
class RectTransform;
class Transform;
class World;

// A new object under `parent` (null: a root) whose transform is a RectTransform.
GameObject& CreateUIObject(World& world, std::string name, Transform* parent = nullptr);
// Its rectangle transform (null for a plain transform).
RectTransform* RectTransformOf(GameObject& object);

}  // namespace engine
