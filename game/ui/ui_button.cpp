/*
 * Turns pointer events into button feedback: press and release both go through ScaleTo, and a
 * click plays a sound if an AudioManager exists.
 */
#include "game/ui/ui_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"
#include "game/audio/audio_manager.hpp"

namespace Game::UI {

void UIButton::ScaleTo(engine::Vec3 scale) {
    // A release within 0.1 s of the press would otherwise leave two tweens pulling the scale
    // towards 1.2 and 1.
    world().GetSystem<engine::TweenManager>().StopAll(*_transform);
    engine::tween::Scale(*_transform, scale, SCALE_TIME);
}

void UIButton::OnPointerDown(const engine::PointerEventData&) { ScaleTo(PRESSED_SCALE); }

void UIButton::OnPointerUp(const engine::PointerEventData&) { ScaleTo(NORMAL_SCALE); }

void UIButton::OnPointerClick(const engine::PointerEventData&) {
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->PlaySound(CLICK_SOUND);
}

ROOMLOCK_REGISTER_COMPONENT(UIButton, [](auto& t) { t.Base(engine::TypeTag<CacheBehaviour>{}); });

}  // namespace Game::UI
