/*
 * Turns the two selector calls into a new choice on the knob and redraws the indicators to match.
 * The chosen index lives in the knob alone; ShowIndicators asks for it each time. The knob must
 * therefore switch before the indicators are redrawn, or they would show the previous choice.
 */
#include "game/levels/level026/level026_box.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_step.hpp"
#include "engine/scene/game_object.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level026 {

ROOMLOCK_REGISTER_COMPONENT(Level026Box, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("indicators", &Level026Box::indicators);
    t.Field("rollButtonController", &Level026Box::rollButtonController);
    t.Field("selectedColor", &Level026Box::selectedColor);
    t.Field("deselectedColor", &Level026Box::deselectedColor);
    t.Field("_hint", &Level026Box::_hint);
    t.Method("SwitchLeft", &Level026Box::SwitchLeft);
    t.Method("SwitchRight", &Level026Box::SwitchRight);
});

// Marks the first choice before any tap. The knob's index is 0 from construction, so it does not
// matter which component starts first.
void Level026Box::Start() {
    CacheBehaviour::Start();
    ShowIndicators();
}

void Level026Box::SwitchLeft() {
    Switched();
    if (Level026RollButton* knob = rollButtonController.Get()) knob->SwitchTargetLeft();
    ShowIndicators();
}

void Level026Box::SwitchRight() {
    Switched();
    if (Level026RollButton* knob = rollButtonController.Get()) knob->SwitchTargetRight();
    ShowIndicators();
}

void Level026Box::Switched() {
    PlayLevelSound(SWITCH_SOUND);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
}

void Level026Box::ShowIndicators() {
    const Level026RollButton* knob = rollButtonController.Get();
    // Without a knob, -1 matches no index and all indicators are drawn as deselected.
    const int chosen = knob ? knob->GetTargetIndex() : -1;
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        engine::SpriteRenderer* indicator = indicators[i].Get();
        // A missing indicator is skipped but keeps its place, so the others still line up with
        // their pieces.
        if (!indicator) continue;
        const bool selected = static_cast<int>(i) == chosen;
        indicator->SetColor(selected ? selectedColor : deselectedColor);
        const float scale = selected ? SELECTED_SCALE : 1.0f;
        // The scale is set outright, not multiplied, so repeated switches cannot make an indicator
        // grow.
        indicator->transform().SetLocalScale({scale, scale, 1});
    }
}

void Level026Box::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level026
