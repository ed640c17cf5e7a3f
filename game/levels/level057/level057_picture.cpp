/*
 * Starts the room's puzzle with a single tap. The first tap solves the hint, switches the
 * colliders off and slides the painting aside; only when that slide ends is the panel told to
 * appear and mix its tiles.
 */
#include "game/levels/level057/level057_picture.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level057/level057_controller.hpp"

namespace Game::Levels::Level057 {

ROOMLOCK_REGISTER_COMPONENT(Level057Picture, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("controller", &Level057Picture::controller);
    t.Field("_hint", &Level057Picture::_hint);
});

void Level057Picture::OnPointerClick(const engine::PointerEventData&) {
    if (_tapped) return;
    _tapped = true;
    MarkHintSolved(_hint);
    SwitchCollidersOff(gameObject());
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::X, ASIDE_X, ASIDE_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackIn)
        .WhenFinished(Owned(*this, [this] {
            if (Level057Controller* panel = controller.Get()) {
                // Show() only starts the slide-in and locks the input, so Shuffle(), called right
                // after it, has mixed the tiles before the panel arrives and before the first tap
                // is taken.
                panel->Show();
                panel->Shuffle();
            }
        }));
}

void Level057Picture::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("controller", controller);
}

}  // namespace Game::Levels::Level057
