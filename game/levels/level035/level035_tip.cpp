/*
 * Runs the note between its resting height and view through four states: Rest, Coming, Shown and
 * Going. Show starts only from Rest and a tap counts only in Shown, so requests made during a run
 * are ignored and the two runs cannot overlap. Each run sets its travelling state at once and its
 * final state in the tween's finish callback.
 */
#include "game/levels/level035/level035_tip.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level035 {

ROOMLOCK_REGISTER_COMPONENT(Level035Tip, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("buttonCollider", &Level035Tip::buttonCollider);
});

void Level035Tip::Awake() {
    CacheBehaviour::Awake();
    // Must be read before Show moves the note, since the way back runs to this y.
    _restPosition = _transform->localPosition();
}

bool Level035Tip::Show() {
    if (_state != State::Rest) return false;
    _state = State::Coming;
    if (engine::Collider2D* button = buttonCollider.Get()) button->SetEnabled(false);
    PlayLevelSound("Paper");
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, SHOWN_Y, MOVE_TIME, engine::tween::Space::Local)
        .WithEasing(engine::Easing::QuintOut)
        .WhenFinished(Owned(*this, [this] { _state = State::Shown; }));
    return true;
}

void Level035Tip::OnPointerClick(const engine::PointerEventData&) {
    if (_state != State::Shown) return;
    _state = State::Going;
    PlayLevelSound("Paper");
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, _restPosition.y, MOVE_TIME, engine::tween::Space::Local)
        .WithEasing(engine::Easing::QuintOut)
        .WhenFinished(Owned(*this, [this] {
            // The note accepts Show again only after the run back, and the button's collider comes
            // on in the same step, so the button is not tappable while the note would still
            // refuse.
            _state = State::Rest;
            if (engine::Collider2D* button = buttonCollider.Get()) button->SetEnabled(true);
        }));
}

void Level035Tip::CheckConfiguration(engine::ConfigurationCheck& check) const { check.Require("buttonCollider", buttonCollider); }

}  // namespace Game::Levels::Level035
