/*
 * Handles one draggable piece from press to placing. A press changes only its depth; a release
 * either lays it down again or fixes it for good. Fixing sets the placed flag first, stops further
 * input, starts the move and the turn together, and ends by asking the controller to test the
 * whole picture.
 */
#include "game/levels/level039/level039_picture_part.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level039/level039_controller.hpp"

namespace Game::Levels::Level039 {

ROOMLOCK_REGISTER_COMPONENT(Level039PicturePart, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("requiredPosition", &Level039PicturePart::requiredPosition);
    t.Field("controller", &Level039PicturePart::controller);
    t.Field("_hint", &Level039PicturePart::_hint);
});

bool Level039PicturePart::Snaps(engine::Vec2 at, engine::Vec2 required) {
    const engine::Vec2 d = at - required;
    // Comparing squares avoids a root. With radius 1, an offset of (0.6, 0.7) gives 0.85 and
    // snaps; (0.8, 0.7) gives 1.13 and does not.
    return d.x * d.x + d.y * d.y <= SNAP_RADIUS * SNAP_RADIUS;
}

void Level039PicturePart::OnPointerDownEvent() {
    if (_placed) return;
    PlayLevelSound("Paper");
    engine::Vec3 at = transform().localPosition();
    // Smaller z is nearer the front: a held piece at -0.3 lies over loose ones at -0.1, and these
    // over placed ones at -0.05.
    at.z = LIFTED_Z;
    transform().SetLocalPosition(at);
}

void Level039PicturePart::OnPointerUpEvent() {
    if (_placed) return;
    engine::Vec3 at = transform().localPosition();
    if (!Snaps(at.XY(), requiredPosition)) {
        at.z = LYING_Z;
        transform().SetLocalPosition(at);
        return;
    }
    // The controller reads this flag in CheckPicture, so it must be set before that call or the
    // last piece would not count.
    _placed = true;
    SwitchCollidersOff(gameObject());
    SetEnabled(false);
    PlayLevelSound("PaperPlace");
    engine::tween::Move(transform(), {requiredPosition.x, requiredPosition.y, PLACED_Z}, SNAP_TIME, engine::tween::Space::Local);
    engine::tween::TurnZ(transform(), 0.0f, SNAP_TIME, engine::tween::TurnMode::Shortest, engine::tween::Space::Local);
    MarkHintSolved(_hint);
    // The piece is still moving at this point; the controller's 1 s delay outlasts the 0.5 s run,
    // so the picture slides only after the piece has settled.
    if (Level039Controller* owner = controller.Get()) owner->CheckPicture();
}

void Level039PicturePart::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("controller", controller);
}

}  // namespace Game::Levels::Level039
