/*
 * Whether a marker shows is held in one place, the sprite renderer's enabled flag: Activate sets
 * it, OnAnimationCompleted clears it and shown reads it back.
 */
#include "game/hidden_objects/hog_cross.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/transform.hpp"

namespace Game::HOG {

void HogCross::Awake() {
    if (!renderer2d) renderer2d = GetComponent<engine::SpriteRenderer>();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!animator)
        engine::Log::Error("HogCross '" + transform().GetPath() + "' has no animator: its marker never hides");
}

// An object switched off in mid-animation may never get its closing event, so hiding again here
// keeps an old marker from reappearing with it.
void HogCross::OnEnable() { OnAnimationCompleted(); }

void HogCross::Activate(engine::Vec3 position) {
    if (engine::SpriteRenderer* renderer = renderer2d.Get()) renderer->SetEnabled(true);
    if (engine::Animator* cross = animator.Get()) cross->SetTrigger(CROSS_TRIGGER);
    transform().SetPosition(position);
}

void HogCross::OnAnimationCompleted() {
    if (engine::SpriteRenderer* renderer = renderer2d.Get()) renderer->SetEnabled(false);
}

bool HogCross::shown() const {
    engine::SpriteRenderer* renderer = renderer2d.Get();
    return renderer && renderer->enabled();
}

ROOMLOCK_REGISTER_COMPONENT(HogCross, [](auto& t) {
    t.Field("animator", &HogCross::animator);
    t.Field("renderer2d", &HogCross::renderer2d);
    // The animation event finds the method by this string; with another name the marker would stay
    // on screen.
    t.Method("OnAnimationCompleted", &HogCross::OnAnimationCompleted);
});

}  // namespace Game::HOG
