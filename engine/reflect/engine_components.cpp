// Registrations of the engine's own components that live in layers below this one.
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/collider_2d.hpp"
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

// The tap areas of rooms and corridors.
ROOMLOCK_REGISTER_COMPONENT(Collider2D, [](auto& t) {
    t.Field("isTrigger", &Collider2D::isTrigger);
    t.Field("offset", &Collider2D::offset);
});
ROOMLOCK_REGISTER_COMPONENT(BoxCollider2D, [](auto& t) {
    t.Base(TypeTag<Collider2D>{});
    t.Field("size", &BoxCollider2D::size);
});

}  // namespace engine
