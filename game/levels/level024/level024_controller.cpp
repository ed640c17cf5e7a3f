/*
 * Tests a row of cells and, on the first full match, runs a one-way finish. CheckPuzzle sets
 * _isCompleted, disables the cells and starts the cover's tweens; the end of the move starts
 * OpenDoorLater, which waits and opens the door. Once _isCompleted is true, later calls to
 * CheckPuzzle do nothing.
 */
#include "game/levels/level024/level024_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level024/level024_cell.hpp"

namespace Game::Levels::Level024 {

ROOMLOCK_REGISTER_COMPONENT(Level024Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("cells", &Level024Controller::cells);
    t.Field("hover", &Level024Controller::hover);
    t.Field("_isCompleted", &Level024Controller::_isCompleted);
});

// Reads currentSymbolID as it stands at the call. Dead references are skipped, so window numbers
// can differ from indexes in `cells`: with the second of three cells gone, the third becomes
// window 1.
Puzzles::SymbolWheelsModel Level024Controller::Model() const {
    std::vector<Puzzles::SymbolWheelsModel::Window> windows;
    for (const auto& c : cells)
        if (const Level024Cell* cell = c.Get())
            windows.push_back({static_cast<int>(cell->symbols.size()), cell->currentSymbolID, cell->requiredSymbolID});
    return Puzzles::SymbolWheelsModel(std::move(windows));
}

void Level024Controller::CheckPuzzle() {
    // An empty row has to stop here, since the loop below would find no failing cell and count it
    // as solved.
    if (_isCompleted || cells.empty()) return;
    for (const auto& c : cells) {
        const Level024Cell* cell = c.Get();
        if (!cell || cell->turning() || !cell->Valid()) return;
    }
    _isCompleted = true;
    for (const auto& c : cells)
        if (Level024Cell* cell = c.Get()) cell->Disable();
    PlayLevelSound("Unlock");
    engine::Transform* cover = hover.Get();
    // Without a cover there is no tween to wait for, so the door delay starts at once.
    if (!cover) {
        engine::StartRoutine(*this, OpenDoorLater());
        return;
    }
    // The rise is relative to where the cover stands now: from local y 1 it ends at 8.
    const float to = cover->localPosition().y + RISE;
    if (auto* picture = cover->gameObject().GetComponent<engine::SpriteRenderer>())
        engine::tween::Fade(*picture, 0.0f, RISE_SECONDS).WithDelay(RISE_DELAY).WithEasing(engine::Easing::CubicIn);
    // The callback runs 2.6 s later (0.6 delay plus 2.0 move), so it holds a weak reference in
    // case the controller has gone by then.
    engine::Weak<Level024Controller> self(this);
    engine::tween::MoveAxis(*cover, engine::tween::Axis::Y, to, RISE_SECONDS, engine::tween::Space::Local)
        .WithDelay(RISE_DELAY)
        .WithEasing(engine::Easing::CubicIn)
        .WhenFinished([self] {
            if (Level024Controller* owner = self.Get()) engine::StartRoutine(*owner, owner->OpenDoorLater());
        });
}

engine::Routine Level024Controller::OpenDoorLater() {
    co_await engine::WaitSeconds(DOOR_DELAY);
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level024
