// Room 38: the burning lens in the sunbeam. The right item used on it (the template's `entities`)
// plays "Fireup" and the lens's own animation (trigger "Fireup"), and the lens takes no more
// items; FIRE_DELAY s later the `fire` in the brazier lights and the `darkness` over the floor
// fades out in DARK_FADE s, after which it is hidden and the `tile` under it can be pressed. Any
// other item only makes the lens wobble and stays in the bar.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level038 {

class Level038Tile;

class Level038Lens : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float FIRE_DELAY = 1.0f;
    static constexpr float DARK_FADE = 2.0f;
    static constexpr const char* FIREUP_TRIGGER = "Fireup";

    engine::Weak<engine::Animator> animator;
    engine::Weak<engine::GameObject> fire;
    engine::Weak<engine::SpriteRenderer> darkness;
    engine::Weak<Level038Tile> tile;

    bool lit() const { return _lit; }

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

protected:
    void OnEntityUsed() override;
    void OnInvalidEntityUsed() override;

private:
    engine::Routine LightUp();
    bool _lit = false;
};

}  // namespace Game::Levels::Level038
