/*
 * Fades a tutorial picture in and out through its canvas group, or just switches it on and off
 * when there is none. Both references are weak and looked up again on each call, so a step whose
 * picture is missing or destroyed ignores Show and Hide.
 */
#include "game/ui/tutorial/ui_tutorial_state.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/tweens.hpp"

namespace Game::UI::Tutorial {

bool UITutorialState::SetState(engine::GameObject* picture) {
    if (_state) return false;
    _state = picture;
    return true;
}

bool UITutorialState::SetCanvasGroupComponent(engine::CanvasGroup* group) {
    if (_canvasGroupComponent) return false;
    _canvasGroupComponent = group;
    return true;
}

void UITutorialState::Show() {
    engine::GameObject* picture = _state.Get();
    if (!picture) return;
    engine::CanvasGroup* group = _canvasGroupComponent.Get();
    // Must precede the new fade: a Hide still running would otherwise finish by deactivating the
    // picture just shown.
    if (group) picture->world().GetSystem<engine::TweenManager>().StopAll(*group);
    picture->SetActive(true);
    if (group) engine::tween::Fade(*group, 1.0f, FADE_TIME);
}

void UITutorialState::Hide(bool instant) {
    engine::GameObject* picture = _state.Get();
    if (!picture) return;
    engine::CanvasGroup* group = _canvasGroupComponent.Get();
    if (group) picture->world().GetSystem<engine::TweenManager>().StopAll(*group);
    if (instant || !group) {
        // Leaves the group transparent, so that the next Show fades up from 0 rather than
        // appearing at full alpha.
        if (group) group->alpha = 0;
        picture->SetActive(false);
            return;
    }
    // The fade dies with the group; the completion finds the picture only while it exists.
    engine::Weak<engine::GameObject> weak(picture);
    engine::tween::Fade(*group, 0.0f, FADE_TIME).WhenFinished([weak] {
        if (engine::GameObject* live = weak.Get()) live->SetActive(false);
    });
}

ROOMLOCK_REGISTER_RECORD(UITutorialState, [](auto& r) {
    r.Field("name", &UITutorialState::name);
    r.Field("prefab", &UITutorialState::prefab);
});

}  // namespace Game::UI::Tutorial
