/*
 * Runs a board of rings that share sockets. Start shuffles it with instant turns, then builds the
 * plan of turns that undoes the shuffle and points the hints at the knobs. A player's turn goes
 * through RotateCircle, which moves the digits between sockets, sets _blocked and starts
 * TestLater; Test then either frees the board or opens the door. Each socket holds a digit's
 * transform and its value, and the two must move together.
 */
#include "game/levels/level048/level048_controller.hpp"

#include <algorithm>

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/hints/turn_hints.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level048/level048_cell.hpp"

namespace Game::Levels::Level048 {

ROOMLOCK_REGISTER_RECORD(Level048Controller::Circle, [](auto& r) { r.Field("cells", &Level048Controller::Circle::cells); });

ROOMLOCK_REGISTER_COMPONENT(Level048Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("circles", &Level048Controller::circles);
    t.Field("shadow", &Level048Controller::shadow);
    t.Field("panel", &Level048Controller::panel);
    t.Field("knobs", &Level048Controller::knobs);
    t.Field("_hint", &Level048Controller::_hint);
    t.Field("_turnHints", &Level048Controller::_turnHints);
});

// The last shuffle turn must be undone first, hence the reversed list. The same ring ids will do,
// because a player's turn runs opposite to a shuffle turn.
std::vector<int> Level048Controller::UndoShuffle() {
    return {Puzzles::LEVEL048_SHUFFLE_RINGS.rbegin(), Puzzles::LEVEL048_SHUFFLE_RINGS.rend()};
}

void Level048Controller::Start() {
    CacheBehaviour::Start();
    // The shuffle comes before the plan is built, and fast turns leave _plan alone, so they do not
    // count as the player's moves.
    for (int ring : Puzzles::LEVEL048_SHUFFLE_RINGS) RotateCircle(ring, true);
    std::vector<int> periods;
    // A ring is back where it began after as many turns as it has cells, so its size is its
    // period.
    for (const Circle& circle : circles) periods.push_back(static_cast<int>(circle.cells.size()));
    _plan = Puzzles::TurnPlan(UndoShuffle(), std::move(periods));
    PointHints();
}

void Level048Controller::PointHints() {
    Hints::PointTurnHints(_turnHints, _plan, [this](int ring) -> engine::Transform* {
        // A ring without a knob gives null.
        return ring >= 0 && static_cast<size_t>(ring) < knobs.size() ? knobs[static_cast<size_t>(ring)].Get() : nullptr;
    });
}

void Level048Controller::OnPointerClick(const engine::PointerEventData&) {
    if (_solved) return;
    SlidingPanel* board = panel.Get();
    // The hint is marked only when Show reports true.
    if (!board || !board->Show()) return;
    MarkHintSolved(_hint);
}

// Lists each live socket once, in the order first met, though rings may share it. Model and Digits
// both use this order, so their entries line up. Rings A, B and B, C give the list A, B, C, and
// Model turns them into the index rings 0, 1 and 1, 2.
std::vector<Level048Cell*> Level048Controller::Cells() const {
    std::vector<Level048Cell*> cells;
    for (const Circle& circle : circles)
        for (const auto& c : circle.cells)
            if (Level048Cell* cell = c.Get(); cell && std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    return cells;
}

Puzzles::RotatingRingsModel Level048Controller::Model() const {
    const std::vector<Level048Cell*> cells = Cells();
    std::vector<int> required;
    for (const Level048Cell* cell : cells) required.push_back(cell->requiredValue);
    std::vector<Puzzles::RotatingRingsModel::Ring> rings;
    for (const Circle& circle : circles) {
        Puzzles::RotatingRingsModel::Ring ring;
        for (const auto& c : circle.cells)
            ring.cells.push_back(static_cast<int>(std::find(cells.begin(), cells.end(), c.Get()) - cells.begin()));
        rings.push_back(ring);
    }
    return Puzzles::RotatingRingsModel(std::move(required), std::move(rings));
}

Puzzles::RotatingRingsModel::State Level048Controller::Digits() const {
    Puzzles::RotatingRingsModel::State digits;
    for (const Level048Cell* cell : Cells()) digits.push_back(cell->digitValue);
    return digits;
}

// Moves each digit one socket along the ring: from a, b, c, d a fast turn gives d, a, b, c, and a
// player's turn brings back a, b, c, d. Expired cells are dropped, and a ring with fewer than two
// left does not turn.
void Level048Controller::RotateCircle(int id, bool fast) {
    if (id < 0 || static_cast<size_t>(id) >= circles.size()) return;
    std::vector<Level048Cell*> ring;
    for (const auto& c : circles[static_cast<size_t>(id)].cells)
        if (Level048Cell* cell = c.Get()) ring.push_back(cell);
    if (ring.size() < 2) return;
    // A fast turn skips this test, and a refused one leaves the plan and the hints as they were.
    if (!fast && (_blocked || _solved)) return;
    _blocked = true;
    const size_t n = ring.size();
    auto take = [](Level048Cell& to, engine::Weak<engine::Transform> digit, int value) {
        to.digit = digit;
        to.digitValue = value;
    };
    if (!fast) {
        _plan.Pressed(id);
        PointHints();
        const engine::Weak<engine::Transform> firstDigit = ring[0]->digit;
        const int firstValue = ring[0]->digitValue;
        // Runs upwards so that each source is read before it is overwritten; just the first digit
        // needs saving.
        for (size_t i = 0; i + 1 < n; ++i) take(*ring[i], ring[i + 1]->digit, ring[i + 1]->digitValue);
        take(*ring[n - 1], firstDigit, firstValue);
    } else {
        const engine::Weak<engine::Transform> lastDigit = ring[n - 1]->digit;
        const int lastValue = ring[n - 1]->digitValue;
        // The opposite direction needs the opposite order: running upwards would copy the first
        // digit into every socket.
        for (size_t i = n - 1; i > 0; --i) take(*ring[i], ring[i - 1]->digit, ring[i - 1]->digitValue);
        take(*ring[0], lastDigit, lastValue);
    }
    // The sockets already hold their new digits here, so the pieces merely follow, at once or by
    // sliding.
    for (Level048Cell* cell : ring) {
        engine::Transform* piece = cell->digit.Get();
        if (!piece) continue;
        piece->SetParent(&cell->transform(), true);
        if (fast) piece->SetLocalPosition({0, 0, 0.1f});
        else engine::tween::Move(*piece, {0, 0, 0.1f}, SLIDE_SECONDS, engine::tween::Space::Local);
    }
    if (fast) {
        _blocked = false;
        return;
    }
    // _blocked stays set until Test has run, which keeps a second turn from starting in the
    // meantime.
    engine::StartRoutine(*this, TestLater());
}

engine::Routine Level048Controller::TestLater() {
    co_await engine::WaitSeconds(TEST_DELAY);
    Test();
}

// One live socket with a wrong digit frees the board and ends the test. On a win _blocked is left
// set, so the knobs stay dead along with _solved.
void Level048Controller::Test() {
    for (const Circle& circle : circles)
        for (const auto& c : circle.cells)
            if (const Level048Cell* cell = c.Get(); cell && !cell->Valid()) {
                _blocked = false;
                return;
            }
    _solved = true;
    PlayLevelSound("Unlock");
    if (engine::SpriteRenderer* dark = shadow.Get()) {
        // The fade ends later, when the shadow may be gone, so the callback holds it weakly.
        engine::Weak<engine::GameObject> shade(&dark->gameObject());
        engine::tween::Fade(*dark, 0.0f, LEAVE_SECONDS).WhenFinished([shade] {
            if (engine::GameObject* gone = shade.Get()) gone->SetActive(false);
        });
    }
    SlidingPanel* board = panel.Get();
    engine::GameObject* field = board ? board->field.Get() : nullptr;
    // With no field to move there is no tween to wait for, so the door opens at once. Otherwise it
    // waits for the field's move and not for the fade.
    if (!field) {
        OpenLevelDoor();
        return;
    }
    engine::tween::MoveAxis(field->transform(), engine::tween::Axis::Y, LEAVE_Y, LEAVE_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackIn)
        .WithOvershoot(LEAVE_OVERSHOOT)
        .WhenFinished([] { OpenLevelDoor(); });
}

}  // namespace Game::Levels::Level048
