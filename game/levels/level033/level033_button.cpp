/*
 * Moves one signal for as long as the button is held. A press sets `_held` and starts the hum,
 * Update moves the signal and then has the controller check the panel, and LetGo undoes the press.
 * Both a release and being disabled end in LetGo, so the scale and the sound are restored
 * whichever comes first.
 */
#include "game/levels/level033/level033_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/world.hpp"
#include "game/levels/level033/level033_controller.hpp"
#include "game/levels/level033/level033_signal.hpp"
#include "game/levels/level033/level033_tuning_model.hpp"

namespace Game::Levels::Level033 {

ROOMLOCK_REGISTER_COMPONENT(Level033Button, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("signal", &Level033Button::signal);
    t.Field("controller", &Level033Button::controller);
    t.Field("direction", &Level033Button::direction);
});

void Level033Button::Awake() {
    CacheBehaviour::Awake();
    // The scale is always set from this stored value, so repeated presses do not shrink the button
    // further.
    _restScale = _transform->localScale();
}

void Level033Button::OnPointerDown(const engine::PointerEventData&) {
    // A second press during a hold is ignored; the first release ends the hold.
    if (_held) return;
    if (Level033Controller* owner = controller.Get(); owner && owner->completed()) return;
    _held = true;
    _transform->SetLocalScale(_restScale * PRESSED_SCALE);
    // A controller is asked for only when none is held, and without an audio manager the button
    // works silently.
    if (!_tuneSound)
        if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) {
            _tuneSound = audio->PerformSoundController("Tune");
            if (auto* sound = _tuneSound.Get()) sound->SetPlayOnMove(true);
        }
    if (auto* sound = _tuneSound.Get()) sound->SetMoveSpeed(1.0f);
}

void Level033Button::OnPointerUp(const engine::PointerEventData&) { LetGo(); }

void Level033Button::OnDisable() {
    LetGo();
    CacheBehaviour::OnDisable();
}

void Level033Button::LetGo() {
    // Makes a second call harmless, as when the button is disabled after the finger has already
    // lifted.
    if (!_held) return;
    _held = false;
    _transform->SetLocalScale(_restScale);
    // The hum ends with the finger (a movement sound left to fade would run on for a moment).
    if (auto* sound = _tuneSound.Get()) {
        sound->SetMoveSpeed(0.0f);
        sound->SetPlayOnMove(false);
        sound->Stop();
    }
    // Dropped so that the next press asks the audio manager for a new controller.
    _tuneSound.Reset();
}

void Level033Button::Update() {
    CacheBehaviour::Update();
    if (!_held) return;
    // A movement sound fades unless its speed is reported every frame.
    if (auto* sound = _tuneSound.Get()) sound->SetMoveSpeed(1.0f);
    // A direction of 0 counts as right. At 1 unit a second, a 0.02 s frame moves the signal by
    // 0.02.
    if (Level033Signal* moved = signal.Get())
        moved->Move((direction < 0 ? -1.0f : 1.0f) * Level033TuningModel::SPEED * world().time().deltaTime);
    // Comes after the move, so the check sees this frame's position. It may disable this very
    // button, so nothing that relies on the hold should follow it.
    if (Level033Controller* owner = controller.Get()) owner->CheckPuzzle();
}

void Level033Button::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("signal", signal);
    check.Require("controller", controller);
    if (direction != -1 && direction != 1) check.Problem("direction", "must be -1 (left) or 1 (right)");
}

}  // namespace Game::Levels::Level033
