/*
 * Carries an item from the tap to its place on the altar in two stages. A tap either ends in the
 * wobble, when the requirement is not placed, or commits the item and starts the flight, whose
 * finish callback runs Arrive. `_placed` changes at the tap and `_arrived` at the landing, and
 * other items test the first.
 */
#include "game/levels/level012/level012_item.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level012 {

ROOMLOCK_REGISTER_COMPONENT(Level012Item, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("requirement", &Level012Item::requirement);
    t.Field("targetPosition", &Level012Item::targetPosition);
    t.Field("targetSprite", &Level012Item::targetSprite);
    t.Field("onPickSound", &Level012Item::onPickSound);
    t.Field("onPlaceSound", &Level012Item::onPlaceSound);
    t.Field("onPlaced", &Level012Item::onPlaced);
    t.Field("_hint", &Level012Item::_hint);
});

void Level012Item::OnPointerClick(const engine::PointerEventData&) {
    if (_placed) return;
    const Level012Item* needed = requirement.Get();
    if (needed && !needed->placed()) {
        PlayLevelSound("Error");
        // A wobble started during another would end tilted.
        if (!_wobble.IsRunning())
            _wobble = engine::tween::Shake(*_transform, engine::TransformChannel::Rotation, WOBBLE_DEGREES, WOBBLE_TIME);
        return;
    }
    // Set before the flight begins, so another tap during it returns at the top and cannot start a
    // second flight.
    _placed = true;
    if (!onPickSound.empty())
        if (Managers::AudioManager* audio = Managers::AudioManager::Instance())
            audio->PlaySound(onPickSound, PICK_VOLUME, world().random().Range(PICK_PITCH_MIN, PICK_PITCH_MAX));
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    // A wobble may still be running if the requirement was placed moments ago. It has to stop
    // before the two tweens below start, since stopping afterwards would end them as well.
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    // Held weakly, so an item destroyed in mid-flight is skipped by the callback.
    engine::Weak<Level012Item> self(this);
    engine::tween::Move(*_transform, targetPosition, MOVE_TIME, engine::tween::Space::Local).WhenFinished([self] {
        if (Level012Item* item = self.Get()) item->Arrive();
    });
    engine::tween::TurnZ(*_transform, 0.0f, MOVE_TIME, engine::tween::TurnMode::Exact, engine::tween::Space::Local);
}

void Level012Item::Arrive() {
    _arrived = true;
    if (targetSprite)
        if (engine::SpriteRenderer* renderer = spriteRenderer()) renderer->SetSprite(targetSprite.shared());
    if (!onPlaceSound.empty()) PlayLevelSound(onPlaceSound);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    // Fired last, so listeners find arrived() true and the hint already handled.
    onPlaced.Invoke();
}

}  // namespace Game::Levels::Level012
