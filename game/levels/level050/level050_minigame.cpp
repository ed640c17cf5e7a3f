/*
 * Takes the board from its shuffle to the open door. Start works the shuffle out on a ring model,
 * plays it on the cells and turns its inverse into the press plan that the hints follow. Show and
 * Hide slide the panel, while the cells report turns through Turned and ask for a test through
 * CheckPuzzle. `_locked` is a passing lock, held during slides and turns; `_deadLocked` is set on
 * solving and not cleared again, and it keeps Unlock and Show from acting.
 */
#include "game/levels/level050/level050_minigame.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/hints/turn_hints.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level050/level050_cell.hpp"
#include "game/levels/level050/level050_shuffle.hpp"

namespace Game::Levels::Level050 {

using Rings = Puzzles::RotatingRingsModel;

ROOMLOCK_REGISTER_COMPONENT(Level050Minigame, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("cells", &Level050Minigame::cells);
    t.Field("shadow", &Level050Minigame::shadow);
    t.Field("panel", &Level050Minigame::panel);
    t.Field("tapTarget", &Level050Minigame::tapTarget);
    t.Field("_hint", &Level050Minigame::_hint);
    t.Field("_turnHints", &Level050Minigame::_turnHints);
    t.Method("Show", &Level050Minigame::Show);
    t.Method("Close", &Level050Minigame::Close);
});

// Gives a cell's place in `cells`, the numbering that the model, the shuffle and the plan share,
// or -1 for a null or unlisted cell.
int Level050Minigame::IndexOf(const Level050Cell* cell) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cell && cells[i].Get() == cell) return static_cast<int>(i);
    return -1;
}

Rings Level050Minigame::Model() const {
    std::vector<int> required;
    std::vector<Rings::Ring> rings;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Level050Cell* cell = cells[i].Get();
        const auto colour = cell ? cell->requiredColor : Level050Ball::BallColor::None;
        // An entry is added even for a cell that is gone, so that index i in the model stays index
        // i in `cells`. Colours go in as their enum numbers (Blue 0, Green 1, Red 2), with None
        // turned into the model's own mark for an empty place.
        required.push_back(colour == Level050Ball::BallColor::None ? Rings::NO_PIECE : static_cast<int>(colour));
        if (!cell || cell->aroundCells.size() != 6) continue;
        Rings::Ring ring;
        ring.centre = static_cast<int>(i);
        for (const auto& around : cell->aroundCells) ring.cells.push_back(IndexOf(around.Get()));
        rings.push_back(ring);
    }
    return Rings(std::move(required), std::move(rings));
}

// Uses the same cell order and colour numbers as Model, so the state can be compared with the
// required colours place by place.
Rings::State Level050Minigame::Balls() const {
    Rings::State balls;
    for (const auto& c : cells) {
        const Level050Cell* cell = c.Get();
        const auto colour = cell ? cell->ColorNow() : Level050Ball::BallColor::None;
        balls.push_back(colour == Level050Ball::BallColor::None ? Rings::NO_PIECE : static_cast<int>(colour));
    }
    return balls;
}

// The shuffle is decided on the model first, so it is exactly the one the tests prove solvable,
// then played on the cells.
void Level050Minigame::Start() {
    CacheBehaviour::Start();
    const Rings model = Model();
    for (const std::string& problem : model.Problems()) engine::Log::Error("Level050: " + problem);
    const std::vector<int> centres(Puzzles::LEVEL050_SHUFFLE_CENTRES.begin(), Puzzles::LEVEL050_SHUFFLE_CENTRES.end());
    // The model and the balls must be read before any cell turns, as the shuffle is worked out
    // from the starting arrangement.
    const Level050ShuffleResult shuffle = Level050Shuffle(model, Balls(), centres);
    _skipped = shuffle.skipped;
    // Turns are undone last first: if 4, 14 and 8 were turned in that order, the undoing order is
    // 8, 14, 4.
    _undo.assign(shuffle.turned.rbegin(), shuffle.turned.rend());
    for (int centre : shuffle.skipped)
        engine::Log::Info("Level050: the shuffle passes over cell " + std::to_string(centre) + ", which holds no ball then");
    // A fast turn skips the lock, the sound and Turned, so the shuffle does not count as the
    // player's presses.
    for (int centre : shuffle.turned)
        if (Level050Cell* cell = cells[static_cast<size_t>(centre)].Get()) cell->RotateBalls(true);
    // A turn of six balls comes back after six taps: each shuffle turn is undone by five.
    std::vector<int> periods(cells.size(), 1);
    for (const Rings::Ring& ring : model.rings()) periods[static_cast<size_t>(ring.centre)] = static_cast<int>(ring.cells.size());
    std::vector<int> presses;
    // Each centre is repeated one time less than its period. With a period of 6, an undoing order
    // of 8, 14 becomes five presses of 8 followed by five of 14.
    for (int centre : _undo) presses.insert(presses.end(), static_cast<size_t>(periods[static_cast<size_t>(centre)] - 1), centre);
    _plan = Puzzles::TurnPlan(std::move(presses), std::move(periods));
    PointHints();
    if (engine::GameObject* board = panel.Get()) board->SetActive(false);
    if (engine::SpriteRenderer* dark = shadow.Get()) {
        // Starting fully clear lets the first Show fade the shadow in from nothing.
        engine::Color c = dark->color();
        c.a = 0;
        dark->SetColor(c);
        dark->gameObject().SetActive(false);
    }
}

void Level050Minigame::Show() {
    engine::GameObject* board = panel.Get();
    // `_shown` is set before the slide starts, so a second call during the slide is refused. A
    // solved board cannot be shown again.
    if (_shown || _deadLocked || !board) return;
    _shown = true;
    Lock();
    // The room's tap target stays off while the board is up and comes back only when an ordinary
    // Hide has finished its slide.
    if (engine::Collider2D* target = tapTarget.Get()) target->SetEnabled(false);
    board->SetActive(true);
    MarkHintSolved(_hint);
    engine::Weak<Level050Minigame> self(this);
    // An earlier slide of the panel would compete with this one for the same position.
    engine::tween::ManagerOf(*this).StopAll(board->transform());
    engine::tween::MoveAxis(board->transform(), engine::tween::Axis::Y, 0.0f, SHOW_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackOut)
        .WhenFinished([self] {
            if (Level050Minigame* owner = self.Get()) owner->Unlock();
        });
    if (engine::SpriteRenderer* dark = shadow.Get()) {
        dark->gameObject().SetActive(true);
        engine::tween::Fade(*dark, 1.0f, SHOW_SECONDS).WithEasing(engine::Easing::BackOut);
    }
}

void Level050Minigame::Hide(bool complete) {
    engine::GameObject* board = panel.Get();
    // An ordinary close is refused while the board is locked, so the panel cannot leave in the
    // middle of a slide or a turn. The solved case has to get past this check, because CheckPuzzle
    // sets the lock just before it calls Hide.
    if (!_shown || !board || (!complete && _locked)) return;
    _shown = false;
    Lock();
    if (engine::SpriteRenderer* dark = shadow.Get()) {
        engine::Weak<engine::GameObject> shade(&dark->gameObject());
        engine::tween::Fade(*dark, 0.0f, SHADOW_HIDE_SECONDS).WithEasing(engine::Easing::BackIn).WhenFinished([shade] {
            if (engine::GameObject* gone = shade.Get()) gone->SetActive(false);
        });
    }
    if (complete) PlayLevelSound("Complete");
    engine::Weak<Level050Minigame> self(this);
    engine::Weak<engine::GameObject> moved(board);
    engine::tween::ManagerOf(*this).StopAll(board->transform());
    engine::tween::MoveAxis(board->transform(), engine::tween::Axis::Y, HIDDEN_Y, HIDE_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackIn)
        .WhenFinished([self, moved, complete] {
            // The panel has its own weak handle, so it is put away even if this component is gone
            // by then.
            if (engine::GameObject* gone = moved.Get()) gone->SetActive(false);
            Level050Minigame* owner = self.Get();
            if (!owner) return;
            // The solved path returns before the lock and the tap target are restored, so the
            // board stays shut while the door opens.
            if (complete) {
                OpenLevelDoor();
                return;
            }
            owner->_locked = false;
            if (engine::Collider2D* target = owner->tapTarget.Get()) target->SetEnabled(true);
        });
}

void Level050Minigame::Turned(const Level050Cell& cell) {
    // The plan takes in the press first, so that the hints are then pointed at the press that is
    // next after it.
    _plan.Pressed(IndexOf(&cell));
    PointHints();
}

void Level050Minigame::PointHints() {
    // The plan speaks in cell indices and the hints need transforms; an index out of range or a
    // cell that is gone gives null.
    Hints::PointTurnHints(_turnHints, _plan, [this](int cell) -> engine::Transform* {
        if (cell < 0 || static_cast<size_t>(cell) >= cells.size()) return nullptr;
        Level050Cell* target = cells[static_cast<size_t>(cell)].Get();
        return target ? &target->transform() : nullptr;
    });
}

void Level050Minigame::Unlock() {
    if (!_deadLocked) _locked = false;
}

void Level050Minigame::CheckPuzzle() {
    // Once solved, a further test does nothing, so the closing slide and the door are started only
    // once.
    if (_deadLocked) return;
    for (const auto& c : cells)
        if (const Level050Cell* cell = c.Get(); cell && !cell->Valid()) return;
    // Set before Hide so that the Unlock which the turned cell calls straight after this test
    // leaves the board locked.
    _deadLocked = true;
    _locked = true;
    Hide(true);
}

}  // namespace Game::Levels::Level050
