/*
 * Decides on release whether a handle stays or swings back to its zero. It uses the same Counts
 * test as the controller's model, so what the player sees and what the model records agree. The
 * angle is read before the return tween starts, and that reading goes to the controller.
 */
#include "game/levels/level014/level014_handle.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/level014/level014_controller.hpp"
#include "game/levels/level014/level014_handles_model.hpp"

namespace Game::Levels::Level014 {

ROOMLOCK_REGISTER_COMPONENT(Level014Handle, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::RotateBehaviour>{});
    t.Field("controller", &Level014Handle::controller);
    t.Field("_hint", &Level014Handle::_hint);
});

// Grabbing a handle on its way back stops the swing, which would otherwise turn against the
// finger.
void Level014Handle::OnPointerDownEvent() { engine::tween::ManagerOf(*this).StopAll(transform()); }

void Level014Handle::OnPointerUpEvent() {
    if (_fixed) return;
    const float angle = GetNormalizedAngle();
    const bool stays = Level014HandlesModel::Counts(angle);
    if (stays) {
        if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    } else {
        engine::tween::ManagerOf(*this).StopAll(transform());
        _returnTween = engine::tween::TurnZ(transform(), limitZeroAngle, RETURN_TIME, engine::tween::TurnMode::Shortest,
                                            engine::tween::Space::Local);
    }
    // Comes last because the controller may call Fix on this very handle before returning.
    if (Level014Controller* owner = controller.Get()) owner->OnHandleReleased(*this, angle);
}

void Level014Handle::Fix() {
    // OnPointerUpEvent tests this flag, so a release arriving later neither swings the handle back
    // nor reports it.
    _fixed = true;
    SetEnabled(false);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
}

}  // namespace Game::Levels::Level014
