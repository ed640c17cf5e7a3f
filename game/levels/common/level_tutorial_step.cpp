/*
 * Recognises its own step by number: a step shown as number 3 no longer counts as showing once the
 * count reaches 4.
 */
#include "game/levels/common/level_tutorial_step.hpp"

#include "game/levels/common/level_actions.hpp"

namespace Game::Levels {

void LevelTutorialStep::Show() {
    ShowLevelTutorial(_state);
    _shownAs = LevelTutorialShowCount();
}

bool LevelTutorialStep::showing() const { return _shownAs != 0 && _shownAs == LevelTutorialShowCount(); }

void LevelTutorialStep::PutAway() {
    if (!showing()) return;
    HideLevelTutorial();
    _shownAs = 0;
}

}  // namespace Game::Levels
