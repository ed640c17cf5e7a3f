// One tutorial step of a room: shown once, put away once, and never another room's step put away
// by mistake.
//
//   class Level006Bell : ... {
//       LevelTutorialStep _tapBell{"Level006TapBell"};
//       void Start() override { _tapBell.Show(); }
//       void OnPointerClick(...) override { _tapBell.PutAway(); ... }
//   };
//
// Show puts away the step shown before it (ShowLevelTutorial); PutAway fades this step out only
// while it is the one this object showed last, so a later step (shown by another component) stays.
#pragma once

#include <string>

namespace Game::Levels {

class LevelTutorialStep {
public:
    explicit LevelTutorialStep(std::string state) : _state(std::move(state)) {}

    // Shows the step (the tutorial overlay's state of that name); again after PutAway shows it again.
    void Show();
    // Puts the step away if it is still showing; nothing otherwise.
    void PutAway();

    const std::string& state() const { return _state; }
    bool showing() const;

private:
    std::string _state;
    unsigned _shownAs = 0;  // the number Show gave it; 0: not shown
};

}  // namespace Game::Levels
