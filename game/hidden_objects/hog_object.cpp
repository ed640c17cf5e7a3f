/*
 * Takes one object from sought to picked, with the 2D collider as the switch that decides whether
 * a press counts. An accepted press reports to the controller twice: OnObjectFound runs at once,
 * and OnObjectPicked follows from the callback that ends the animation. SetController therefore
 * has to come before the first press. Nothing in this code resets _picking, so one object goes
 * through this path once.
 */
#include "game/hidden_objects/hog_object.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/hidden_objects/hog_controller.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/translations.hpp"

namespace Game::HOG {

void HOGObject::SetController(HOGController* controller) { _controller = controller; }
HOGController* HOGObject::controller() const { return _controller.Get(); }

std::shared_ptr<engine::Sprite> HOGObject::GetSprite() {
    engine::SpriteRenderer* renderer = spriteRenderer();
    return renderer ? renderer->sprite() : nullptr;
}

// Without a LanguageManager instance the name is read from the static tables for the current
// language, so callers need no manager.
std::string HOGObject::DisplayName() const {
    if (auto* language = Managers::LanguageManager::Instance()) return language->GetValue(translationKey);
    return Translations::GetValue(Managers::LanguageManager::CurrentLanguage(), translationKey);
}

void HOGObject::Activate() {
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(true);
    else engine::Log::Error("HOGObject '" + transform().GetPath() + "' has no 2D collider and can't be tapped");
}

void HOGObject::Deactivate() {
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
}

bool HOGObject::tappable() const {
    engine::Collider2D* collider = _collider2D.Get();
    return collider && collider->enabled();
}

void HOGObject::PunchForHint() {
    // Ending the running punch first keeps two tweens from writing the same scale.
    _hintPunch.Finish();
    _hintPunch = engine::tween::Punch(transform(), engine::TransformChannel::Scale, {1, 1, 1}, HINT_PUNCH_TIME, 1, 1.0f);
}

void HOGObject::OnPointerDown(const engine::PointerEventData&) {
    // Only sought objects take taps; the collider check also covers a press queued before the
    // object was collected.
    if (_picking || !tappable()) return;
    // Checked before any state changes: an object without a controller stays tappable and logs
    // again at each press.
    HOGController* owner = _controller.Get();
    if (!owner) {
        engine::Log::Error("HOGObject '" + transform().GetPath() + "' belongs to no HOGController");
        return;
    }
    // The flag and the collider change before the controller is called, so OnObjectFound already
    // sees this object as not tappable.
    _picking = true;
    Deactivate();
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlayUniqueSound("HogPickup");
    const engine::Vec3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, PICK_Z});
    // A hint's punch would fight the growth for the scale: it ends at once.
    _hintPunch.Finish();
    owner->OnObjectFound(*this);

    auto& tweens = world().GetSystem<engine::TweenManager>();
    engine::SequenceHandle pick = tweens.CreateSequence(&gameObject());
    pick.Then(engine::tween::Scale(transform(), PICK_SCALE, PICK_TIME));
    // The fade runs beside the growth and lasts equally long, so the callback comes after
    // PICK_TIME with or without a renderer.
    if (engine::SpriteRenderer* renderer = spriteRenderer()) pick.With(engine::tween::Fade(*renderer, 0.0f, PICK_TIME));
    pick.ThenCall([this] { OnPickAnimationDone(); });
}

// The controller is looked up again because the weak reference may have emptied during the
// animation. The object is already inactive when the controller hears of it.
void HOGObject::OnPickAnimationDone() {
    gameObject().SetActive(false);
    if (HOGController* owner = _controller.Get()) owner->OnObjectPicked(*this);
}

ROOMLOCK_REGISTER_ENUM(HOGObject::Difficulty, [](auto& e) {
    e.Value("Easy", HOGObject::Difficulty::Easy);
    e.Value("Medium", HOGObject::Difficulty::Medium);
    e.Value("Hard", HOGObject::Difficulty::Hard);
});

ROOMLOCK_REGISTER_COMPONENT(HOGObject, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("translationKey", &HOGObject::translationKey);
    t.Field("difficulty", &HOGObject::difficulty);
});

}  // namespace Game::HOG
