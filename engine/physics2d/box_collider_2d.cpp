/*
 * Turns the box into a four-corner world polygon, transforming each corner by itself so that
 * rotation and uneven scale carry over.
 */
#include "engine/physics2d/box_collider_2d.hpp"

namespace engine {

Shape2D BoxCollider2D::WorldShape() const {
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    return Shape2D::Polygon({LocalToWorld2D(offset + Vec2{-h.x, -h.y}), LocalToWorld2D(offset + Vec2{h.x, -h.y}),
                             LocalToWorld2D(offset + Vec2{h.x, h.y}), LocalToWorld2D(offset + Vec2{-h.x, h.y})});
}

}  // namespace engine
