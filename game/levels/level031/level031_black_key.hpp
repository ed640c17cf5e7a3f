// Room 31: the scorpion's spot, which holds the black key. Tapped with no item, or with an item it
// does not take, the scorpion attacks ("Snake", trigger "Attack"). The vase used on it drops over it:
// the spot takes no more taps, the vase and its shadow appear and the vase sinks DROP_DEPTH units as
// it fades in (DROP_TIME s; the shadow fades in in SHADOW_FADE s); landed, the key (this object) and
// the shadow go into the vase, the scorpion is trapped under it, the vase takes taps and "Place"
// plays.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level031 {

class Level031BlackKey : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float DROP_DEPTH = 0.7f;
    static constexpr float DROP_TIME = 0.4f;
    static constexpr float SHADOW_FADE = 1.0f;
    static constexpr const char* ATTACK_TRIGGER = "Attack";

    engine::Weak<engine::Animator> scorpionAnimator;
    engine::Weak<engine::SpriteRenderer> vaseRenderer;
    engine::Weak<engine::SpriteRenderer> shadowRenderer;
    engine::Weak<engine::Transform> vaseTransform;
    engine::Weak<engine::Transform> shadowTransform;
    engine::Weak<engine::Collider2D> vaseCollider;

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool covered() const { return _covered; }
    int attacks() const { return _attacks; }

protected:
    void OnEntityUsed() override;
    void OnInvalidEntityUsed() override { Attack(); }
    void OnClickWithoutEntity() override { Attack(); }

private:
    void Attack();
    void OnVaseLanded();
    bool _covered = false;
    int _attacks = 0;
};

}  // namespace Game::Levels::Level031
