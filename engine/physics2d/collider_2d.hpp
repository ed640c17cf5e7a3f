// Base of the 2D colliders: an area in the plane of its object that pointer hits, point queries
// and trigger contacts use. The area follows the object's transform (position, z rotation, scale);
// the layer is the object's layer. Only an enabled collider on an active object takes part.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/physics2d/shape_2d.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Collider2D : public Component {
public:
    ~Collider2D() override;
    std::string_view TypeName() const override { return "Collider2D"; }

    bool isTrigger = false;  // reports contacts to ITriggerHandler2D components
    Vec2 offset{};           // shape centre in the object's local space

    // Enabled, on an object active in the hierarchy, and neither of them on its way out.
    bool isLive() const;
    int layer() const;

    // The shape in world space, placed by the object's transform.
    virtual Shape2D WorldShape() const = 0;
    Rect bounds() const { return WorldShape().bounds; }

    // Whether the world point lies in this collider; false while the collider does not take part.
    bool OverlapPoint(Vec2 point) const;
    // Whether the two colliders share a point; false unless both take part.
    bool Overlaps(const Collider2D& other) const;

    // Joining and leaving the world's physics; sealed so that no subclass can skip them.
    void OnEnable() final;
    void OnDisable() final;

protected:
    // A point of the object's local plane (z = 0) in world x, y.
    Vec2 LocalToWorld2D(Vec2 local) const;
    // How much the transform stretches lengths at most (for circles).
    float MaxWorldScale2D() const;

private:
    friend class Physics2D;
    std::uint64_t _physicsId = 0;  // order of first registration; keeps contact order repeatable
    bool _registered = false;
};

}  // namespace engine
