// One step of a room's solution, as the hint button sees it: whether the player has done the step
// during this visit (solved; forgotten with the room) and whether the hint was bought (kept for
// ever in the preference store under `ID`, which the room's HintsController assigns).
#pragma once

#include <string>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/hints/i_hint.hpp"

namespace Game::Hints {

class HintAdapter : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    // The preference key of this hint ("Hint.<room>.<number>"); empty until a registry numbers it.
    std::string ID;

    bool IsBought() const;
    bool IsSolved() const { return _solved; }
    // Shows the presentation on this object; nothing when there is none.
    void Show();
    void Solve() { _solved = true; }
    // The step is undone (an order started again after a wrong press): the hint button offers it again.
    void Unsolve() { _solved = false; }
    // Stores 1 under ID and flushes the store. A hint without an ID cannot be bought (logged).
    void MarkAsBought();

    IHint* hint() const { return _hint; }

    void Awake() override;

private:
    // The presentation is a component of this same object, so it lives as long as this adapter.
    IHint* _hint = nullptr;
    bool _solved = false;
};

}  // namespace Game::Hints
