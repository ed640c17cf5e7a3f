// Room 48: the calculating engine. A tap on its cabinet opens the digit board (the shared
// SlidingPanel). Nine overlapping rings of four sockets (`circles`, each in ring order) carry the
// digit plates; a knob turns its ring one socket on (RotateCircle: socket i takes the plate of
// socket i + 1, the plates slide home in 0.3 s, and 0.4 s after the press the board is tested).
// Before the first frame the board is shuffled by fast turns the other way of rings 0, 2, 8, 1, 3,
// 0, 1. When every socket shows its `requiredValue` (the blueprint on the wall shows them):
// "Unlock", the shadow fades in 1.5 s and the panel rises to local y 10 in 1.5 s (in-back,
// overshoot 0.6), then the door opens. The ring rules are the shared RotatingRingsModel's.
// The turn hints follow a TurnPlan: they lead a player who strayed back through their own turns
// before the shuffle's undoing ones.
#pragma once

#include <vector>

#include "engine/input/pointer_handlers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/sliding_panel.hpp"
#include "game/puzzles/rotating_rings.hpp"
#include "game/puzzles/turn_plan.hpp"

namespace Game::Levels::Level048 {

class Level048Cell;

class Level048Controller : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float TEST_DELAY = 0.4f;
    static constexpr float LEAVE_SECONDS = 1.5f;
    static constexpr float LEAVE_Y = 10.0f;
    static constexpr float LEAVE_OVERSHOOT = 0.6f;

    struct Circle {
        std::vector<engine::Weak<Level048Cell>> cells;
    };

    std::vector<Circle> circles;
    engine::Weak<engine::SpriteRenderer> shadow;
    engine::Weak<SlidingPanel> panel;
    // Solved when the board is opened.
    engine::Weak<Hints::HintAdapter> _hint;
    // The knob of each ring, by ring: where the turn hints point.
    std::vector<engine::Weak<engine::Transform>> knobs;
    // One per press that undoes the shuffle; they stand for the last presses of the plan, and the
    // first open one taps the next press.
    std::vector<engine::Weak<Hints::HintAdapter>> _turnHints;

    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void RotateCircle(int id, bool fast);
    bool Blocked() const { return _blocked; }
    bool solved() const { return _solved; }

    // The board as the shared ring model sees it: the sockets in order of first appearance in
    // `circles`, and the digits they show now.
    Puzzles::RotatingRingsModel Model() const;
    Puzzles::RotatingRingsModel::State Digits() const;
    // The rings that undo the start-up shuffle.
    static std::vector<int> UndoShuffle();
    // The presses that solve the board from here.
    const Puzzles::TurnPlan& plan() const { return _plan; }

private:
    std::vector<Level048Cell*> Cells() const;
    engine::Routine TestLater();
    void Test();
    void PointHints();

    bool _blocked = false;
    bool _solved = false;
    Puzzles::TurnPlan _plan;
};

}  // namespace Game::Levels::Level048
