// Room 50: a cell of the hex board. `aroundCells` are its neighbours in ring order (six for an
// inner cell), `ball` the ball it holds (or none) and `requiredColor` the colour it wants (None: it
// must stay empty). A tap acts only on a cell that holds a ball, has six neighbours and a board that
// is not locked: RotateBalls(false) punches its ball, shifts the six balls around it one place
// (cell i takes the ball of cell i + 1; an empty place shifts like a ball), slides them home in
// 0.3 s ("Switch"), and when the punch ends the board is tested and unlocked unless solved.
#pragma once

#include <vector>

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/levels/level050/level050_ball.hpp"

namespace Game::Levels::Level050 {

class Level050Minigame;

class Level050Cell : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float PUNCH = 0.5f;
    static constexpr float PUNCH_SECONDS = 0.3f;
    static constexpr int PUNCH_VIBRATO = 10;
    static constexpr float SLIDE_SECONDS = 0.3f;

    std::vector<engine::Weak<Level050Cell>> aroundCells;
    engine::Weak<Level050Ball> ball;
    Level050Ball::BallColor requiredColor = Level050Ball::BallColor::None;
    engine::Weak<Level050Minigame> minigame;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void RotateBalls(bool fast);
    bool Valid() const;
    bool CanTurn() const;
    Level050Ball::BallColor ColorNow() const;
};

}  // namespace Game::Levels::Level050
