/*
 * Rotates the digits of two rings, tests them after a delay and runs the winning sequence.
 * RotateCircle moves values and discs at once and sets `_blocked`; TestAfterShift then either
 * clears it or starts Finish with the panel still blocked. The rings may share cells, so turning
 * one can change what the other holds. Start checks the layout first, and the rotation code
 * depends on that check.
 */
#include "game/levels/level044/level044_controller.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level044 {

using Rings = Puzzles::RotatingRingsModel;

ROOMLOCK_REGISTER_RECORD(Level044Controller::Circle, [](auto& r) { r.Field("cells", &Level044Controller::Circle::cells); });

ROOMLOCK_REGISTER_ENUM(Level044Controller::CircleType, [](auto& e) {
    e.Value("Left", Level044Controller::CircleType::Left);
    e.Value("Right", Level044Controller::CircleType::Right);
});

ROOMLOCK_REGISTER_COMPONENT(Level044Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("circleLeft", &Level044Controller::circleLeft);
    t.Field("circleRight", &Level044Controller::circleRight);
    t.Field("shadow", &Level044Controller::shadow);
    t.Field("_hint", &Level044Controller::_hint);
});

// Checks in order and returns the first problem found. Equal sizes let one index serve both rings,
// and the test for empty handles allows RotateCircle and AllValid to dereference cells directly.
std::string Level044Controller::RingsProblem() const {
    const std::size_t left = circleLeft.cells.size(), right = circleRight.cells.size();
    if (left != right)
        return "circleLeft has " + std::to_string(left) + " cells and circleRight " + std::to_string(right) +
               ": the rings are tested pairwise by index, so they need as many cells each";
    if (left < 2) return "each ring needs at least two cells";
    for (const Circle* circle : {&circleLeft, &circleRight})
        for (const auto& cell : circle->cells)
            if (!cell) return "a ring names a cell that is not there";
    return {};
}

void Level044Controller::Start() {
    CacheBehaviour::Start();
    if (const std::string problem = RingsProblem(); !problem.empty()) {
        engine::Log::Error("Level044Controller: " + problem + "; the panel stays shut");
        // This block is permanent: RotateCircle returns at its guard, so TestAfterShift never runs
        // to clear it.
        _blocked = true;
    }
}

// Collects cells in order of first appearance and skips empty handles. Left ring A, B, C and right
// ring C, D, E give A, B, C, D, E, with the shared C listed once.
std::vector<Level044Cell*> Level044Controller::DistinctCells() const {
    std::vector<Level044Cell*> cells;
    for (const Circle* circle : {&circleLeft, &circleRight})
        for (const auto& weak : circle->cells)
            if (Level044Cell* cell = weak.Get(); cell && std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
    return cells;
}

Rings Level044Controller::Model() const {
    const std::vector<Level044Cell*> cells = DistinctCells();
    std::vector<int> required;
    for (const Level044Cell* cell : cells) required.push_back(cell->requiredValue);
    std::vector<Rings::Ring> rings;
    for (const Circle* circle : {&circleLeft, &circleRight}) {
        Rings::Ring ring;
        for (const auto& weak : circle->cells) {
            const auto at = std::find(cells.begin(), cells.end(), weak.Get());
            // With the rings A, B, C and C, D, E this gives indices 0, 1, 2 and 2, 3, 4. An empty
            // handle becomes -1, since the cell list holds no nulls.
            ring.cells.push_back(at == cells.end() ? -1 : static_cast<int>(at - cells.begin()));
        }
        rings.push_back(ring);
    }
    return Rings(std::move(required), std::move(rings));
}

Rings::State Level044Controller::CurrentState() const {
    Rings::State state;
    // Must walk the cells in the same order as Model(), because the state's entries are matched to
    // the required values by index.
    for (const Level044Cell* cell : DistinctCells()) state.push_back(cell->digitValue);
    return state;
}

bool Level044Controller::AllValid() const {
    // Guards the loop below, which uses the left ring's size to index both rings.
    if (!RingsProblem().empty()) return false;
    for (std::size_t i = 0; i < circleLeft.cells.size(); ++i)
        if (!circleLeft.cells[i]->Valid() || !circleRight.cells[i]->Valid()) return false;
    return true;
}

void Level044Controller::RotateCircle(CircleType type) {
    if (_blocked) return;
    // Set before anything moves, so a second press can't start another shift until the test is
    // over.
    _blocked = true;
    Circle& circle = type == CircleType::Left ? circleLeft : circleRight;
    const std::size_t n = circle.cells.size();
    // Discs and values are copied first because the cells are overwritten in place. Values 5, 7, 9
    // become 7, 9, 5; without the copy the last cell would read the first one's new 7 instead of
    // 5.
    std::vector<engine::Transform*> pieces(n);
    std::vector<int> values(n);
    for (std::size_t i = 0; i < n; ++i) {
        pieces[i] = circle.cells[i]->digit.Get();
        values[i] = circle.cells[i]->digitValue;
    }
    for (std::size_t i = 0; i < n; ++i) {
        Level044Cell& cell = *circle.cells[i].Get();
        // The remainder wraps the last cell round to the first: with three cells, i = 2 reads from
        // 0. It needs a ring that isn't empty, which Start's check ensures.
        const std::size_t from = (i + 1) % n;
        cell.digit = pieces[from];
        cell.digitValue = values[from];
        // A cell without a disc still passes its value on; only the movement is skipped.
        if (engine::Transform* piece = pieces[from]) {
            // The parent must change before the tween starts, as the target is in local space and
            // the parent decides which cell it refers to.
            piece->SetParent(&cell.transform(), true);
            engine::tween::ManagerOf(*this).StopAll(*piece);
            engine::tween::Move(*piece, {0, 0, 0.1f}, SLIDE_TIME, engine::tween::Space::Local);
        }
    }
    engine::StartRoutine(*this, TestAfterShift());
}

engine::Routine Level044Controller::TestAfterShift() {
    // The slide takes 0.3 s and this wait 0.4 s, so the discs have settled before the panel
    // reacts. The values themselves moved at the press.
    co_await engine::WaitSeconds(TEST_DELAY);
    if (!AllValid()) {
        _blocked = false;
        co_return;
    }
    // `_blocked` is left true here, so a solved panel takes no further turns.
    _solved = true;
    MarkHintSolved(_hint);
    PlayLevelSound(UNLOCK_SOUND);
    engine::StartRoutine(*this, Finish());
}

engine::Routine Level044Controller::Finish() {
    // From the winning press to the door takes about 0.4 + 1.0 + 1.5 = 2.9 s.
    co_await engine::WaitSeconds(FINISH_DELAY);
    if (engine::SpriteRenderer* shade = shadow.Get()) {
        engine::Weak<engine::GameObject> gone(&shade->gameObject());
        engine::tween::Fade(*shade, 0.0f, FINISH_TIME).WhenFinished([gone] {
            if (engine::GameObject* object = gone.Get()) object->SetActive(false);
        });
    }
    engine::tween::MoveAxis(transform(), engine::tween::Axis::Y, RAISED_Y, FINISH_TIME, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackIn)
        .WithOvershoot(RAISE_OVERSHOOT)
        .WhenFinished(Owned(*this, [] { OpenLevelDoor(); }));
}

void Level044Controller::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    if (const std::string problem = RingsProblem(); !problem.empty()) check.Problem("circleLeft", problem);
    // Model() can be built even when RingsProblem has reported something, since it never
    // dereferences an empty handle.
    for (const std::string& problem : Model().Problems()) check.Problem("circleLeft", problem);
}

}  // namespace Game::Levels::Level044
