/*
 * Handles a single press that reveals a hidden object and then removes the button. OnPointerClick
 * does everything immediate and starts RevealGem, which handles the timed part. `_pressed` is
 * never reset, so the sequence runs once at most.
 */
#include "game/levels/level051/level051_wall_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/tween/property_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level051 {

ROOMLOCK_REGISTER_COMPONENT(Level051WallButton, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("gem", &Level051WallButton::gem);
    t.Field("toggleSprite", &Level051WallButton::toggleSprite);
    t.Field("dustParticles", &Level051WallButton::dustParticles);
    t.Field("_hint", &Level051WallButton::_hint);
});

void Level051WallButton::OnPointerClick(const engine::PointerEventData&) {
    if (_pressed) return;
    // The flag is set before anything else happens, so a repeated click returns early and cannot
    // start a second routine.
    _pressed = true;
    SwitchCollidersOff(gameObject());
    MarkHintSolved(_hint);
    PlayLevelSound("StoneButton");
    if (engine::GameObject* pressedPicture = toggleSprite.Get()) pressedPicture->SetActive(true);
    if (engine::ParticleSystem* dust = dustParticles.Get()) dust->Play();
    engine::StartRoutine(*this, RevealGem());
}

// With the current constants the gem appears 1.0 s after the press and the button is switched off
// at about 1.5 s. Both pictures start fading in the same step as the gem appears.
engine::Routine Level051WallButton::RevealGem() {
    co_await engine::WaitSeconds(GEM_DELAY);
    if (engine::GameObject* found = gem.Get()) found->SetActive(true);
    if (engine::SpriteRenderer* own = spriteRenderer()) engine::tween::Fade(*own, 0.0f, FADE_SECONDS);
    if (engine::GameObject* pressedPicture = toggleSprite.Get())
        if (auto* picture = pressedPicture->GetComponent<engine::SpriteRenderer>())
            engine::tween::Fade(*picture, 0.0f, FADE_SECONDS);
    // The wait equals the fade length, so the object is switched off only once the fade has had
    // its time. Keep the two tied to FADE_SECONDS.
    co_await engine::WaitSeconds(FADE_SECONDS);
    gameObject().SetActive(false);
}

void Level051WallButton::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level051
