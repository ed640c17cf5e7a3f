// Template registrations of the 2D colliders.
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/reflect/registration.hpp"

namespace engine {

// These two fields are listed once here; the shapes below name this type as their base instead of
// listing them again.
ROOMLOCK_REGISTER_COMPONENT(Collider2D, [](auto& t) {
    t.Field("isTrigger", &Collider2D::isTrigger);
    t.Field("offset", &Collider2D::offset);
});

ROOMLOCK_REGISTER_COMPONENT(BoxCollider2D, [](auto& t) {
    t.Base(TypeTag<Collider2D>{});
    t.Field("size", &BoxCollider2D::size);
});

ROOMLOCK_REGISTER_COMPONENT(CircleCollider2D, [](auto& t) {
    t.Base(TypeTag<Collider2D>{});
    t.Field("radius", &CircleCollider2D::radius);
});

ROOMLOCK_REGISTER_COMPONENT(PolygonCollider2D, [](auto& t) {
    t.Base(TypeTag<Collider2D>{});
    // The points go in through SetPoints and not through a member pointer. The template keyword is
    // needed because t has a deduced type inside this generic lambda.
    t.template Setter<std::vector<Vec2>>("points", [](PolygonCollider2D& c, std::vector<Vec2> points) {
        c.SetPoints(std::move(points));
    });
});

}  // namespace engine
