// Registrations of the engine's own components that live in layers below this one.
#include "engine/reflect/registration.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

// Templates place an object through its node's "transform"; the type is registered so that
// fields can refer to it (Weak<Transform>) and so that other kinds of transform can derive from it.
ROOMLOCK_REGISTER_COMPONENT(Transform);

ROOMLOCK_REGISTER_COMPONENT(Camera, [](auto& t) {
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
    t.Property("aspect", &Camera::SetAspect);
});

}  // namespace engine
