// Room 28: a lock the loaded revolver shoots away. Used on it: the empty revolver goes back to the
// bag (silently; the loaded one leaves it as the target's removeEntityOnUse says), the shooting
// revolver picture appears SHOT_OFFSET units right of the lock and fires (trigger "Fire"), "Shot"
// sounds SHOT_DELAY s later; FADE_DELAY s after the use the plank (if any) fades in PLANK_FADE s and
// the lock in LOCK_FADE s, after which the lock is gone (inactive) and the controller checks the
// door.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/items/entity.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level028 {

class Level028Controller;

class Level028Lock : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SHOT_OFFSET = 1.5f;
    static constexpr float SHOT_DELAY = 0.7f;
    static constexpr float FADE_DELAY = 1.0f;
    static constexpr float PLANK_FADE = 0.8f;
    static constexpr float LOCK_FADE = 1.0f;
    static constexpr const char* FIRE_TRIGGER = "Fire";

    engine::Weak<Items::Entity> emptyRevolverEntity;
    engine::Weak<engine::Animator> revolverAnimator;
    engine::Weak<engine::Transform> revolverContainer;
    engine::Weak<engine::SpriteRenderer> plankRenderer;
    engine::Weak<Level028Controller> controller;

    bool Removed() const;
    bool shot() const { return _shot; }

protected:
    void OnEntityUsed() override;

private:
    engine::Routine ShotSound();
    engine::Routine FadeAway();
    bool _shot = false;
};

}  // namespace Game::Levels::Level028
