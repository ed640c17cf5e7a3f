/*
 * Turns taps on cells into pair attempts. Tapped keeps the first cell of a turn in _first, and the
 * second tap is judged by a model built afresh from the cells' links. A match marks both cells and
 * opens the door once no live cell is left unmatched; a miss sets _locked and hands both cells to
 * HideBoth, which clears it again.
 */
#include "game/levels/level045/level045_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/configuration_check.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level045 {

using Pairs = Puzzles::MemoryPairsModel;

ROOMLOCK_REGISTER_COMPONENT(Level045Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("cells", &Level045Controller::cells);
});

// A null cell gives NONE: without that test an unset link would equal the first expired entry,
// whose Get is null too.
int Level045Controller::IndexOf(const Level045Cell* cell) const {
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cell && cells[i].Get() == cell) return static_cast<int>(i);
    return Pairs::NONE;
}

Pairs Level045Controller::Model() const {
    std::vector<int> links;
    // An expired entry still gets its NONE, so that positions in links stay equal to positions in
    // cells.
    for (const auto& weak : cells) links.push_back(weak ? IndexOf(weak->linkedCell.Get()) : Pairs::NONE);
    return Pairs(std::move(links));
}

void Level045Controller::Tapped(Level045Cell& cell) {
    if (_locked || _solved || cell.matched() || cell.shown()) return;
    PlayLevelSound(OPEN_SOUND);
    cell.Show();
    Level045Cell* first = _first.Get();
    if (!first) {
        _first = &cell;
        return;
    }
    _first = nullptr;
    if (Model().Matches(IndexOf(first), IndexOf(&cell))) {
        first->Match();
        cell.Match();
        for (const auto& weak : cells)
            if (weak && !weak->matched()) return;
        _solved = true;
        OpenLevelDoor();
        return;
    }
    _locked = true;
    engine::StartRoutine(*this, HideBoth(first, &cell));
}

// Takes weak references because either cell may be gone by the time a wait ends. The lock outlasts
// the second wait, so no tap arrives during the fade-out.
engine::Routine Level045Controller::HideBoth(engine::Weak<Level045Cell> first, engine::Weak<Level045Cell> second) {
    co_await engine::WaitSeconds(Level045Cell::FADE_TIME + LOOK_TIME);
    PlayLevelSound(MISS_SOUND);
    for (const auto& weak : {first, second})
        if (Level045Cell* cell = weak.Get()) cell->Hide();
    co_await engine::WaitSeconds(Level045Cell::FADE_TIME);
    _locked = false;
}

void Level045Controller::CheckConfiguration(engine::ConfigurationCheck& check) const {
    if (cells.empty()) check.Problem("cells", "is required");
    for (const std::string& problem : Model().Problems()) check.Problem("cells", problem);
}

}  // namespace Game::Levels::Level045
