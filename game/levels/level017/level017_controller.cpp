/*
 * Holds the wall's state in a pattern model and uses the cells to take taps and show the result. A
 * tap flips the model at once, but the wall is checked only when a fade ends, so the door waits
 * for the picture. A cell's place in `cells` is also its index in the model.
 */
#include "game/levels/level017/level017_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level017/level017_cell.hpp"

namespace Game::Levels::Level017 {

ROOMLOCK_REGISTER_COMPONENT(Level017Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("cells", &Level017Controller::cells);
    t.Field("_hint", &Level017Controller::_hint);
});

void Level017Controller::Start() {
    CacheBehaviour::Start();
    std::vector<bool> start;
    std::vector<bool> required;
    for (const auto& weak : cells) {
        const Level017Cell* cell = weak.Get();
        // An empty reference still takes a slot, off and not required, so later indexes stay
        // aligned and that slot always matches.
        start.push_back(cell && cell->startOn);
        required.push_back(cell && cell->required);
    }
    _model = std::make_unique<Level017PatternModel>(start, required);
}

void Level017Controller::OnCellTapped(Level017Cell& cell) {
    if (_solved || !_model) return;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].Get() != &cell) continue;
        _model->Toggle(static_cast<int>(i));
        PlayLevelSound("PushCell");
        // The callback holds a weak reference because the controller may be gone when the fade
        // ends.
        engine::Weak<Level017Controller> self(this);
        cell.FadeTo(_model->isOn(static_cast<int>(i)), [self] {
            if (Level017Controller* controller = self.Get()) controller->OnFadeEnded();
        });
        return;
    }
}

void Level017Controller::OnFadeEnded() {
    // Several fades may end after the wall is right; `_solved` lets only the first one open the
    // door.
    if (_solved || !_model || !_model->Solved()) return;
    _solved = true;
    for (const auto& weak : cells) {
        Level017Cell* cell = weak.Get();
        if (!cell) continue;
        if (engine::Collider2D* collider = cell->gameObject().GetComponent<engine::Collider2D>())
            collider->SetEnabled(false);
        cell->SetEnabled(false);
    }
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level017
