// Room 31: one of the three locks on the door. Its own key used on it: the lock is active, the key
// picture in it fades in in KEY_FADE s and grows to full size in KEY_GROW s (out-back), then
// "PlaceKey" plays and the controller checks the puzzle. Another key only makes the lock shake: each
// lock's keyhole plate shows the shape of its key's bow.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level031 {

class Level031Controller;

class Level031Lock : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float KEY_FADE = 0.5f;
    static constexpr float KEY_GROW = 1.0f;

    engine::Weak<engine::SpriteRenderer> keyRenderer;
    engine::Weak<engine::Transform> keyTransform;
    engine::Weak<Level031Controller> controller;

    bool Active() const { return _activated; }
    engine::Transform& GetTransform() { return transform(); }

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

protected:
    void OnEntityUsed() override;
    void OnInvalidEntityUsed() override;

private:
    void OnKeyTurned();
    bool _activated = false;
};

}  // namespace Game::Levels::Level031
