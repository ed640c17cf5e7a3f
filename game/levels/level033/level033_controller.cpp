/*
 * Opens the close-up panel on a tap and decides when its signals are in tune. The buttons call
 * CheckPuzzle after every move; it builds a fresh tuning model and a list of positions from the
 * live signals and compares the two. The first success sets `_completed`, which ends further taps
 * and checks, and starts the routine that sinks the panel and opens the door.
 */
#include "game/levels/level033/level033_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level033/level033_button.hpp"
#include "game/levels/level033/level033_signal.hpp"

namespace Game::Levels::Level033 {

ROOMLOCK_REGISTER_COMPONENT(Level033Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("signals", &Level033Controller::signals);
    t.Field("buttons", &Level033Controller::buttons);
    t.Field("panel", &Level033Controller::panel);
    t.Field("_hint", &Level033Controller::_hint);
    t.Field("_tuneHint", &Level033Controller::_tuneHint);
});

void Level033Controller::OnPointerClick(const engine::PointerEventData&) {
    if (_completed) return;
    SlidingPanel* closeUp = panel.Get();
    // The hint is solved only when Show reports success, so a missing panel or a refused opening
    // leaves it as it was.
    if (!closeUp || !closeUp->Show()) return;
    MarkHintSolved(_hint);
}

// Skips empty references in the same way and order as Positions, so that entry i of both lists
// belongs to the same signal. A change to one loop must be made in the other.
Level033TuningModel Level033Controller::Model() const {
    std::vector<Level033TuningModel::Signal> rules;
    for (const auto& s : signals)
        if (const Level033Signal* signal = s.Get()) rules.push_back(signal->rule());
    return Level033TuningModel(rules);
}

std::vector<float> Level033Controller::Positions() const {
    std::vector<float> positions;
    for (const auto& s : signals)
        if (const Level033Signal* signal = s.Get()) positions.push_back(signal->position());
    return positions;
}

void Level033Controller::CheckPuzzle() {
    // An empty list would pass Tuned, which finds nothing out of tune in it, so it is turned away
    // here.
    if (_completed || signals.empty() || !Model().Tuned(Positions())) return;
    // Set before anything else, so that another button still held cannot run the ending a second
    // time.
    _completed = true;
    for (const auto& b : buttons)
        if (Level033Button* button = b.Get()) {
            // Disabling makes a held button let go, which ends its hum and restores its scale.
            button->SetEnabled(false);
            SwitchCollidersOff(button->gameObject());
        }
    MarkHintSolved(_tuneHint);
    PlayLevelSound("Complete");
    engine::StartRoutine(*this, SinkPanel());
}

engine::Routine Level033Controller::SinkPanel() {
    co_await engine::WaitSeconds(SINK_DELAY);
    // The panel is looked up again after each wait, because a weak reference may have emptied in
    // the meantime.
    SlidingPanel* closeUp = panel.Get();
    engine::GameObject* field = closeUp ? closeUp->field.Get() : nullptr;
    if (field) {
        engine::tween::Scale(field->transform(), SOLVED_SCALE, SINK_TIME).WithEasing(engine::Easing::ExpoOut);
        engine::tween::MoveAxis(field->transform(), engine::tween::Axis::Y, SINK_Y, SINK_TIME, engine::tween::Space::Local);
    }
    // Waits as long as the two tweens run, so the door opens 1 + 1 = 2 s after the panel was
    // solved. The wait and the door do not depend on the panel being there.
    co_await engine::WaitSeconds(SINK_TIME);
    OpenLevelDoor();
    if (SlidingPanel* gone = panel.Get()) gone->Hide();
}

void Level033Controller::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("panel", panel);
    if (signals.empty()) check.Problem("signals", "needs at least one signal");
    RequireStepHint(check, _hint);
    RequireStepHint(check, _tuneHint, "_tuneHint");
}

}  // namespace Game::Levels::Level033
