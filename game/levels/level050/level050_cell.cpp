/*
 * Turns the balls around a cell in two stages: the ball references move between the cells at once,
 * then the pieces follow by jump or by slide. The cells therefore already hold the new arrangement
 * while the pieces are still on their way. A player's turn also locks the board, reports itself to
 * it and has it tested when the punch ends; a fast turn does none of that.
 */
#include "game/levels/level050/level050_cell.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level050/level050_minigame.hpp"

namespace Game::Levels::Level050 {

ROOMLOCK_REGISTER_COMPONENT(Level050Cell, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("aroundCells", &Level050Cell::aroundCells);
    t.Field("ball", &Level050Cell::ball);
    t.Field("requiredColor", &Level050Cell::requiredColor);
    t.Field("minigame", &Level050Cell::minigame);
});

Level050Ball::BallColor Level050Cell::ColorNow() const {
    const Level050Ball* held = ball.Get();
    return held ? held->ballColor : Level050Ball::BallColor::None;
}

bool Level050Cell::Valid() const { return ColorNow() == requiredColor; }

bool Level050Cell::CanTurn() const {
    if (!ball.Get() || aroundCells.size() != 6) return false;
    for (const auto& c : aroundCells)
        if (!c.Get()) return false;
    return true;
}

void Level050Cell::OnPointerClick(const engine::PointerEventData&) {
    const Level050Minigame* board = minigame.Get();
    if (!board || board->IsLocked() || !CanTurn()) return;
    RotateBalls(false);
}

void Level050Cell::RotateBalls(bool fast) {
    if (!CanTurn()) return;
    Level050Minigame* board = minigame.Get();
    std::vector<Level050Cell*> ring;
    for (const auto& c : aroundCells) ring.push_back(c.Get());
    // Kept aside because the loop overwrites the first place at once: A B C D E F becomes B C D E
    // F, and A then goes into the last place.
    const engine::Weak<Level050Ball> first = ring[0]->ball;
    for (size_t i = 0; i + 1 < ring.size(); ++i) ring[i]->ball = ring[i + 1]->ball;
    ring.back()->ball = first;
    for (Level050Cell* cell : ring) {
        Level050Ball* moved = cell->ball.Get();
        if (!moved) continue;
        engine::Transform& piece = moved->transform();
        // The ball becomes a child of its new cell, so its home is local zero in both branches
        // below.
        piece.SetParent(&cell->transform(), true);
        if (fast) piece.SetLocalPosition({0, 0, 0});
        else engine::tween::Move(piece, {0, 0, 0}, SLIDE_SECONDS, engine::tween::Space::Local);
    }
    if (fast) return;

    if (board) {
        // Taps on the board's cells are refused from here until the test below unlocks it, so
        // turns cannot overlap.
        board->Lock();
        board->Turned(*this);
    }
    PlayLevelSound("Switch");
    Level050Ball* centre = ball.Get();
    engine::Weak<Level050Minigame> owner(board);
    auto test = [owner] {
        if (Level050Minigame* game = owner.Get()) {
            game->CheckPuzzle();
            game->Unlock();
        }
    };
    // Without a ball to punch, no tween end would run the test and the board would stay locked, so
    // the test runs directly.
    if (!centre) {
        test();
        return;
    }
    // Earlier tweens on this ball are finished, not cut short, so a slide does not stop halfway
    // and the punch starts from the rest scale.
    engine::tween::ManagerOf(*this).FinishAll(centre->transform());
    engine::tween::Punch(centre->transform(), engine::TransformChannel::Scale, {PUNCH, PUNCH, 0}, PUNCH_SECONDS, PUNCH_VIBRATO, 1.0f)
        .WhenFinished(test);
}

}  // namespace Game::Levels::Level050
