/*
 * Joins a collider to the world's Physics2D when it is enabled, takes it out when it is disabled,
 * and answers overlap questions from a freshly built WorldShape. The questions test isLive first,
 * so no shape is built for a collider that takes no part.
 */
#include "engine/physics2d/collider_2d.hpp"

#include "engine/physics2d/physics_2d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Collider2D::~Collider2D() {
    // Normally OnDisable has already unregistered; this only guards against a stale entry.
    if (_registered)
        if (auto* physics = world().FindSystem<Physics2D>()) physics->Forget(*this);
}

bool Collider2D::isLive() const { return isActiveAndEnabled() && !gameObject().isDestroying(); }

int Collider2D::layer() const { return gameObject().layer(); }

bool Collider2D::OverlapPoint(Vec2 point) const { return isLive() && WorldShape().Contains(point); }

bool Collider2D::Overlaps(const Collider2D& other) const {
    return isLive() && other.isLive() && engine::Overlaps(WorldShape(), other.WorldShape());
}

void Collider2D::OnEnable() { world().GetSystem<Physics2D>().Register(*this); }

void Collider2D::OnDisable() {
    if (auto* physics = world().FindSystem<Physics2D>()) physics->Unregister(*this);
}

Vec2 Collider2D::LocalToWorld2D(Vec2 local) const {
    return transform().TransformPoint(Vec3{local, 0}).XY();
}

float Collider2D::MaxWorldScale2D() const {
    const Mat4& m = transform().localToWorldMatrix();
    // The lengths of the transformed x and y axes do not change under z rotation: a scale of (2,
    // 3) gives 3, so a radius of 0.5 becomes 1.5.
    float sx = Vec2{m.m[0][0], m.m[0][1]}.Length();
    float sy = Vec2{m.m[1][0], m.m[1][1]}.Length();
    return std::max(sx, sy);
}

}  // namespace engine
