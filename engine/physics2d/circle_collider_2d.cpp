/*
 * Builds the world circle from the transformed offset and the scaled radius.
 */
#include "engine/physics2d/circle_collider_2d.hpp"

namespace engine {

Shape2D CircleCollider2D::WorldShape() const {
    return Shape2D::Circle(LocalToWorld2D(offset), std::fabs(radius) * MaxWorldScale2D());
}

}  // namespace engine
