/*
 * Fills a pair of eyes one use at a time, then sinks the object and opens the door. Whether an eye
 * is filled is read from the active flag of its sprite object, so those objects must start
 * inactive. The second fill starts a chain of callbacks: fade finished, Activate, sink finished,
 * door.
 */
#include "game/levels/level051/level051_skull.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level051 {

ROOMLOCK_REGISTER_COMPONENT(Level051Skull, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("gemLeft", &Level051Skull::gemLeft);
    t.Field("gemRight", &Level051Skull::gemRight);
    t.Field("levelTransform", &Level051Skull::levelTransform);
});

namespace {

// A missing eye counts as not hidden, so without a left eye the first use goes straight to the
// right one.
bool Hidden(const engine::SpriteRenderer* eye) { return eye && !eye->gameObject().activeSelf(); }

// Alpha is zeroed before the object is switched on, so it never shows at full strength first.
// Switching it on at once also marks the eye as filled, so a second use during the fade goes to
// the right eye.
engine::TweenHandle FadeIn(engine::SpriteRenderer& eye, float seconds) {
    engine::Color colour = eye.color();
    colour.a = 0.0f;
    eye.SetColor(colour);
    eye.gameObject().SetActive(true);
    return engine::tween::Fade(eye, 1.0f, seconds);
}

}  // namespace

void Level051Skull::OnEntityUsed() {
    PlayLevelSound("Place");
    if (engine::SpriteRenderer* left = gemLeft.Get(); Hidden(left)) {
        ++_eyesFilled;
        FadeIn(*left, EYE_FADE);
        return;
    }
    engine::SpriteRenderer* right = gemRight.Get();
    if (!Hidden(right)) return;
    ++_eyesFilled;
    SwitchCollidersOff(gameObject());
    // The fade may outlive this component, so the callback holds a weak reference and does nothing
    // if the skull has gone.
    engine::Weak<Level051Skull> self(this);
    FadeIn(*right, EYE_FADE).WhenFinished([self] {
        if (Level051Skull* skull = self.Get()) skull->Activate();
    });
}

void Level051Skull::Activate() {
    PlayLevelSound("Activate");
    if (engine::Transform* room = levelTransform.Get())
        engine::tween::Shake(*room, engine::TransformChannel::Position, SHAKE_STRENGTH, SHAKE_SECONDS, 10, 90.0f);
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, SINK_Y, SINK_SECONDS, engine::tween::Space::Local)
        .WithDelay(SINK_DELAY)
        .WhenFinished([] { OpenLevelDoor(); });
    // It goes down into the pit, so it fades as it sinks rather than standing in front of the room.
    for (engine::SpriteRenderer* picture : {spriteRenderer(), gemLeft.Get(), gemRight.Get()})
        if (picture) engine::tween::Fade(*picture, 0.0f, SINK_SECONDS).WithDelay(SINK_DELAY).WithEasing(engine::Easing::CubicIn);
}

}  // namespace Game::Levels::Level051
