// Room 50: the hex board of coloured balls on its panel. Show() (bound to the board's tap target in
// the template) brings the panel down to local y 0 in 0.5 s (out-back) while the shadow fades in;
// Close() (bound to the close control) is Hide(false). Before the first frame the board is
// shuffled by fast shifts around cells 4, 14, 8, 10 and 9 of `cells`, only where a player's tap
// could make the same shift (Level050Shuffle). CheckPuzzle: every cell valid sets `_deadLocked`
// and Hide(true): the shadow fades out in 0.5 s (in-back), "Complete", the panel rises to local
// y 10 in 1 s (in-back), then the door opens. The ring rules are the shared RotatingRingsModel's.
#pragma once

#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/rotating_rings.hpp"
#include "game/puzzles/turn_plan.hpp"

namespace Game::Levels::Level050 {

class Level050Cell;

class Level050Minigame : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SHOW_SECONDS = 0.5f;
    static constexpr float SHADOW_HIDE_SECONDS = 0.5f;
    static constexpr float HIDE_SECONDS = 1.0f;
    static constexpr float HIDDEN_Y = 10.0f;

    std::vector<engine::Weak<Level050Cell>> cells;
    engine::Weak<engine::SpriteRenderer> shadow;
    // The panel that slides (inactive while away) and the room's tap target that shows it.
    engine::Weak<engine::GameObject> panel;
    engine::Weak<engine::Collider2D> tapTarget;
    // Solved when the board is shown.
    engine::Weak<Hints::HintAdapter> _hint;
    // One per shuffle turn undone (five taps of one centre). They follow a TurnPlan that starts
    // with the shuffle's undoing and puts the undoing of a player's own taps in front: the first
    // open hint always circles the centre to tap next.
    std::vector<engine::Weak<Hints::HintAdapter>> _turnHints;

    void Start() override;

    void Show();
    void Hide(bool complete);
    void Close() { Hide(false); }
    bool IsLocked() const { return _locked; }
    void Lock() { _locked = true; }
    // Only while the board is not solved.
    void Unlock();
    void CheckPuzzle();

    bool solved() const { return _deadLocked; }
    bool shown() const { return _shown; }
    // The board as the shared ring model sees it (a ring around every cell with six neighbours,
    // centred on it), and the balls now.
    Puzzles::RotatingRingsModel Model() const;
    Puzzles::RotatingRingsModel::State Balls() const;
    const std::vector<int>& shuffleSkipped() const { return _skipped; }
    // The centres whose taps undo the shuffle, five taps each, in order.
    const std::vector<int>& undoCentres() const { return _undo; }
    // The taps (cells) that solve the board from here.
    const Puzzles::TurnPlan& plan() const { return _plan; }
    // A player's tap that turned the balls around `cell`.
    void Turned(const Level050Cell& cell);

private:
    int IndexOf(const Level050Cell* cell) const;
    void PointHints();

    bool _locked = false;
    bool _deadLocked = false;
    bool _shown = false;
    std::vector<int> _skipped;
    std::vector<int> _undo;
    Puzzles::TurnPlan _plan;
};

}  // namespace Game::Levels::Level050
