// The 2D physics of a world: point queries over the colliders that take part, and trigger
// contacts, updated once per physics step (FramePhase::FixedStep).
//
// Contacts: every step finds the pairs of live colliders on different objects that overlap and of
// which at least one is a trigger, and tells the ITriggerHandler2D components on both objects:
// enter for a new pair, stay for a pair that was already touching, exit for a pair that stopped.
// When a collider stops taking part (disabled, object deactivated or destroyed) its contacts end at
// once with exit. Handlers on disabled components or inactive objects are skipped. Contact events
// go out in a repeatable order (exits, then enters, then stays, each by the order in which the
// colliders first took part).
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class Collider2D;

class Physics2D : public System {
public:
    static constexpr unsigned ALL_LAYERS = ~0u;

    explicit Physics2D(World& world);
    ~Physics2D() override;

    // The collider under the world point nearest the viewer (smallest world z), or none.
    Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = ALL_LAYERS) const;
    // Every collider under the point, nearest the viewer first (equal z: in the order they were enabled).
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, unsigned layerMask = ALL_LAYERS) const;

    static bool LayerInMask(int layer, unsigned layerMask) {
        return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u) != 0;
    }

    // Registered colliders, in the order they were enabled.
    const std::vector<Collider2D*>& colliders() const { return _colliders; }
    // Whether the two colliders had a trigger contact at the last step (and still take part).
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    size_t contactCount() const { return _contacts.size(); }

    // One contact update. The world runs it in every physics step; tests may call it directly.
    void Step();

private:
    friend class Collider2D;
    enum class Phase { Enter, Stay, Exit };
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        Weak<Collider2D> a, b;  // a is the one that took part first
        bool entered = false;   // enter has gone out, so an exit is owed
    };

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);  // ends its contacts with exit
    void Forget(Collider2D& collider);      // drops it without telling anyone (its destructor)
    static Key KeyOf(const Collider2D& a, const Collider2D& b);
    void Send(Phase phase, Collider2D& a, Collider2D& b);

    World& _world;
    int _hookId = 0;
    std::uint64_t _nextId = 1;
    std::vector<Collider2D*> _colliders;
    std::map<Key, Contact> _contacts;
};

}  // namespace engine
