/*
 * Runs a lock of several steps, each with its own required counts. Presses and releases update
 * _state through the stone model, and a pull of the chain arrives as ApplyInput, which has the
 * model judge the counts. UpdateState then redraws gems and indicators from _state.step, so the
 * display holds no progress of its own. Once the last step is passed, _completed blocks further
 * submissions and the door opens.
 */
#include "game/levels/level030/level030_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/progression/level_controller.hpp"

namespace Game::Levels::Level030 {

using Stones = Puzzles::StoneButtonsModel;

ROOMLOCK_REGISTER_RECORD(Level030Controller::GemData, [](auto& r) {
    r.Field("gem", &Level030Controller::GemData::gem);
    r.Field("color", &Level030Controller::GemData::color);
});

ROOMLOCK_REGISTER_RECORD(Level030Controller::StepData, [](auto& r) {
    r.Field("gems", &Level030Controller::StepData::gems);
    r.Field("requirements", &Level030Controller::StepData::requirements);
});

ROOMLOCK_REGISTER_COMPONENT(Level030Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("chainCollider", &Level030Controller::chainCollider);
    t.Field("puzzleSteps", &Level030Controller::puzzleSteps);
    t.Field("gems", &Level030Controller::gems);
    t.Field("indicators", &Level030Controller::indicators);
    t.Field("whiteColorSprite", &Level030Controller::whiteColorSprite);
    t.Field("indicatorOn", &Level030Controller::indicatorOn);
    t.Field("indicatorOff", &Level030Controller::indicatorOff);
    t.Field("stepHints", &Level030Controller::stepHints);
});

// Touches only the gems this step lists; the others keep what they show, so UpdateState whitens
// the whole set first.
void Level030Controller::StepData::ShowGems() const {
    for (const GemData& data : gems)
        if (engine::SpriteRenderer* renderer = data.gem.Get()) renderer->SetSprite(data.color.shared());
}

// Rebuilt from puzzleSteps for each pull, as the model needs the requirements only there; presses
// and releases use its static functions.
Stones Level030Controller::Rules() const {
    std::vector<std::vector<int>> steps;
    for (const StepData& step : puzzleSteps) steps.push_back(step.requirements);
    return Stones(std::move(steps));
}

void Level030Controller::Start() {
    CacheBehaviour::Start();
    // Finds the room's root for the shake on a wrong answer. With no LevelController above, the
    // pointer stays unset and only the shake is left out.
    if (auto* room = gameObject().GetComponentInParent<LevelController>()) _locationRootTransform = &room->transform();
    UpdateState();
}

void Level030Controller::UpdateState() {
    // Whitening comes first to clear the previous step's colours; in the reverse order it would
    // wipe the new ones.
    for (const auto& gem : gems)
        if (engine::SpriteRenderer* renderer = gem.Get()) renderer->SetSprite(whiteColorSprite.shared());
    // After the last step the index equals the number of steps, so no gems are coloured and all
    // stay white.
    if (_state.step >= 0 && _state.step < static_cast<int>(puzzleSteps.size()))
        puzzleSteps[static_cast<std::size_t>(_state.step)].ShowGems();
    // Lights one indicator per finished step: at step 2, indicators 0 and 1 are on and the rest
    // are off.
    for (std::size_t i = 0; i < indicators.size(); ++i)
        if (engine::SpriteRenderer* renderer = indicators[i].Get())
            renderer->SetSprite(static_cast<int>(i) < _state.step ? indicatorOn.shared() : indicatorOff.shared());
}

// Only replaces the state; the gems and indicators are not redrawn until the counts are submitted.
void Level030Controller::PerformColor(PuzzleColor color) { _state = Stones::Press(_state, color); }

void Level030Controller::EnterColor() { _state = Stones::Release(_state); }

void Level030Controller::ApplyInput() {
    if (_completed) return;
    // Saved before Pull, which can advance _state.step. When step 0 is solved, hint 0 must be
    // marked although the state already says 1.
    const int step = _state.step;
    switch (Rules().Pull(_state)) {
        case Stones::Submission::Right:
        case Stones::Submission::Completed:
            if (step >= 0 && static_cast<std::size_t>(step) < stepHints.size())
                if (Hints::HintAdapter* hint = stepHints[static_cast<std::size_t>(step)].Get()) hint->Solve();
            UpdateState();
            PlayLevelSound("Success");
            // Completion is decided by the step number and not by which of the two results came
            // back: with three steps, the door opens when the step becomes 3.
            if (_state.step >= static_cast<int>(puzzleSteps.size())) {
                // The chain reads this through completed() right after ApplyInput returns, and it
                // would switch the collider back on if it were still false.
                _completed = true;
                if (engine::Collider2D* collider = chainCollider.Get()) collider->SetEnabled(false);
                OpenLevelDoor();
            }
            break;
        case Stones::Submission::Wrong:
            PlayLevelSound("Error");
            if (_locationRootTransform) {
                // Brings a shake still running to its end first, so that the new punch starts from
                // the settled scale and not from one caught in mid-swing.
                engine::tween::ManagerOf(*this).FinishAll(*_locationRootTransform);
                engine::tween::Punch(*_locationRootTransform, engine::TransformChannel::Scale, ERROR_PUNCH, ERROR_PUNCH_TIME,
                                     ERROR_VIBRATO, ERROR_ELASTICITY);
            }
            // Redraws from whatever step the model left after the wrong answer, so the display
            // agrees with it in either case.
            UpdateState();
            break;
        case Stones::Submission::Ignored:
            break;
    }
}

}  // namespace Game::Levels::Level030
