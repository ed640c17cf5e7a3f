/*
 * Checks presses against a required order and shows the outcome with a marker, a shake and sounds.
 * Enter is the way in: it passes the cell to `_model`, and the verdict selects Right or Wrong. The
 * model holds all progress, so Start must build it before any press arrives. After a wrong press a
 * routine reopens the model once the shake time has passed.
 */
#include "game/levels/level053/level053_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level053 {

using Order = Puzzles::PressSequenceModel;

ROOMLOCK_REGISTER_COMPONENT(Level053Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("sequence", &Level053Controller::sequence);
    t.Field("cells", &Level053Controller::cells);
    t.Field("marker", &Level053Controller::marker);
    t.Field("levelTransform", &Level053Controller::levelTransform);
    t.Field("_hint", &Level053Controller::_hint);
    t.Field("hintTarget", &Level053Controller::hintTarget);
    // Enter is registered by name as well, so the name and the single int parameter must stay in
    // step with whatever refers to it.
    t.Method("Enter", &Level053Controller::Enter);
});

void Level053Controller::Start() {
    CacheBehaviour::Start();
    _model = Order(static_cast<int>(cells.size()), sequence);
    PointHint();
}

void Level053Controller::Enter(int cell) {
    switch (_model.Pressed(cell)) {
        case Order::Press::Ignored: return;
        case Order::Press::Wrong: Wrong(); break;
        case Order::Press::Right: Right(cell); break;
        case Order::Press::Completed:
            // The last press gets the same marker and sound as any right one. It then returns
            // without PointHint, as the order is complete.
            Right(cell);
            MarkHintSolved(_hint);
            OpenLevelDoor();
            return;
    }
    PointHint();
}

void Level053Controller::Right(int cell) {
    PlayLevelSound("Touch");
    engine::Transform* mark = marker.Get();
    // The cast turns a negative cell into a very large number, so this one comparison rejects both
    // ends of the range.
    engine::Transform* on = static_cast<size_t>(cell) < cells.size() ? cells[static_cast<size_t>(cell)].Get() : nullptr;
    if (!mark || !on) return;
    // A quick second press can arrive while the marker is still shaking. The old shake is stopped
    // before the scale is reset, otherwise it could go on changing the scale set below.
    engine::tween::ManagerOf(*this).StopAll(*mark);
    const engine::Vec3 at = on->position();
    // The marker takes the cell's x and y but keeps its own depth: a cell at (2, 1, 0) and a
    // marker at z = -3 give (2, 1, -3).
    mark->SetPosition({at.x, at.y, mark->position().z});
    mark->SetLocalScale({1, 1, 1});
    mark->gameObject().SetActive(true);
    engine::tween::Shake(*mark, engine::TransformChannel::Scale, SHAKE_STRENGTH, MARKER_SHAKE);
}

void Level053Controller::Wrong() {
    PlayLevelSound("Error");
    if (engine::Transform* mark = marker.Get()) mark->gameObject().SetActive(false);
    if (engine::Transform* room = levelTransform.Get())
        engine::tween::Shake(*room, engine::TransformChannel::Position, SHAKE_STRENGTH, ROOM_SHAKE);
    // The cells take presses again when the shake is over, whatever becomes of the shake itself.
    engine::StartRoutine(*this, ReopenAfterShake());
}

engine::Routine Level053Controller::ReopenAfterShake() {
    // Uses the same constant as the room shake, so changing ROOM_SHAKE keeps the pause and the
    // shake equally long.
    co_await engine::WaitSeconds(ROOM_SHAKE);
    _model.Reopen();
}

// After a wrong press this runs at once, before Reopen, and the routine does not call it again. A
// negative or out-of-range next cell leaves the target where it is.
void Level053Controller::PointHint() {
    engine::Transform* target = hintTarget.Get();
    const int next = _model.Next();
    if (!target || next < 0 || static_cast<size_t>(next) >= cells.size()) return;
    if (const engine::Transform* cell = cells[static_cast<size_t>(next)].Get()) {
        const engine::Vec3 at = cell->position();
        target->SetPosition({at.x, at.y, target->position().z});
    }
}

void Level053Controller::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    // Builds a temporary model from the fields, so the check does not depend on Start having
    // filled `_model`.
    for (const std::string& problem : Order(static_cast<int>(cells.size()), sequence).Problems()) check.Problem("sequence", problem);
}

}  // namespace Game::Levels::Level053
