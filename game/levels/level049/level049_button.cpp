/*
 * Passes a tap on the button to the linked minigame's Enter, then gives a scale punch and a click
 * sound whether or not that entry counted for anything.
 */
#include "game/levels/level049/level049_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/levels/level049/level049_minigame.hpp"

namespace Game::Levels::Level049 {

ROOMLOCK_REGISTER_COMPONENT(Level049Button, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("minigame", &Level049Button::minigame);
});

void Level049Button::OnPointerClick(const engine::PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    if (Level049Minigame* owner = minigame.Get()) owner->Enter();
    // A punch left running from a quick earlier tap would go on writing the scale, so it is
    // stopped and the rest scale restored before the new one starts.
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    _transform->SetLocalScale({REST_SCALE, REST_SCALE, 1});
    engine::tween::Punch(*_transform, engine::TransformChannel::Scale, {PUNCH, PUNCH, 0}, PUNCH_SECONDS, 1, 1.0f);
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Button", SOUND_VOLUME, 1.0f);
}

}  // namespace Game::Levels::Level049
