// Room 44: the panel of two overlapping digit rings in front of the door, on the shared rings model.
// RotateCircle(Left or Right) shifts that ring one cell on (cell i takes the disc and value of cell
// i + 1, the last cell the first one's); the discs slide into their new cells in SLIDE_TIME s and the
// panel takes no presses until it is tested, TEST_DELAY s after the press. The rings are tested
// pairwise by index, so both must have the same number of cells: a panel whose rings differ reports
// it (--check-assets), logs it once and stays shut rather than test past a ring's end.
// Solved: "Unlock"; after FINISH_DELAY s the shadow fades in FINISH_TIME s and goes, and the panel
// rises to local y RAISED_Y in FINISH_TIME s (in-back, overshoot RAISE_OVERSHOOT); then the door
// opens.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level044/level044_cell.hpp"
#include "game/puzzles/rotating_rings.hpp"

namespace Game::Levels::Level044 {

class Level044Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    enum class CircleType { Left = 0, Right = 1 };
    struct Circle {
        std::vector<engine::Weak<Level044Cell>> cells;
    };

    static constexpr float SLIDE_TIME = 0.3f;
    static constexpr float TEST_DELAY = 0.4f;
    static constexpr float FINISH_DELAY = 1.0f;
    static constexpr float FINISH_TIME = 1.5f;
    static constexpr float RAISED_Y = 10.0f;
    static constexpr float RAISE_OVERSHOOT = 0.6f;
    static constexpr const char* UNLOCK_SOUND = "Unlock";

    Circle circleLeft;
    Circle circleRight;
    engine::Weak<engine::SpriteRenderer> shadow;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void RotateCircle(CircleType type);
    bool Blocked() const { return _blocked; }
    bool solved() const { return _solved; }

    // What is wrong with the rings as laid out (empty when sound).
    std::string RingsProblem() const;
    // The panel as the shared model sees it: every distinct cell once (the left ring's first, then
    // the right ring's own), each ring as indices into them; and the digits shown now.
    Puzzles::RotatingRingsModel Model() const;
    Puzzles::RotatingRingsModel::State CurrentState() const;

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

private:
    std::vector<Level044Cell*> DistinctCells() const;
    bool AllValid() const;
    engine::Routine TestAfterShift();
    engine::Routine Finish();
    bool _blocked = false;
    bool _solved = false;
};

}  // namespace Game::Levels::Level044
