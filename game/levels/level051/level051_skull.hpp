// Room 51: the skull that bars the door, waiting for gems in its eyes. A gem used on it plays
// "Place" and fills the left eye if it is empty, else the right one (each fades in EYE_FADE s); the
// first gem set always fills the left eye, whichever gem it is. When the right eye has faded in:
// "Activate", the room shakes SHAKE_SECONDS, and after SINK_DELAY s the skull sinks to local y
// SINK_Y in SINK_SECONDS, fading as it goes down into the pit; then the door opens.
//
// Each gem's step hint is its own use hint (Entity._useHint), so the hint button follows whichever
// gem the player found first; the skull itself has none.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level051 {

class Level051Skull : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float EYE_FADE = 0.5f;
    static constexpr float SHAKE_SECONDS = 3.5f;
    static constexpr float SHAKE_STRENGTH = 0.2f;
    static constexpr float SINK_DELAY = 0.5f;
    static constexpr float SINK_SECONDS = 3.0f;
    static constexpr float SINK_Y = -6.0f;

    engine::Weak<engine::SpriteRenderer> gemLeft;
    engine::Weak<engine::SpriteRenderer> gemRight;
    engine::Weak<engine::Transform> levelTransform;

    int eyesFilled() const { return _eyesFilled; }

protected:
    void OnEntityUsed() override;

private:
    void Activate();
    int _eyesFilled = 0;
};

}  // namespace Game::Levels::Level051
