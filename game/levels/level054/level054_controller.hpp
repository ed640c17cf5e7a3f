// Room 54: the panel of the lock's two picks (the shared SlidingPanel: "Show" as it comes, "Hide"
// as it goes, the lock's collider off while it is out). After every snap, CheckPuzzle: the picks on
// 3 and 7 in either order (the shared pick rules) send the panel away for good; once it has gone,
// "Unlock", the door's lock (`doorsLock`) drops DROP units while `doorsLockRenderer` fades, both
// in DROP_SECONDS, and then the lock is gone and the door opens. Hide(false), from the close
// control, puts the panel away unsolved; the picks keep their angles.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/sliding_panel.hpp"
#include "game/puzzles/twelve_step_dial.hpp"

namespace Game::Levels::Level054 {

class Level054Pick;

class Level054Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float DROP = 1.0f;
    static constexpr float DROP_SECONDS = 1.0f;

    std::vector<engine::Weak<Level054Pick>> elements;
    engine::Weak<SlidingPanel> panel;
    engine::Weak<engine::SpriteRenderer> doorsLockRenderer;
    engine::Weak<engine::GameObject> doorsLock;
    // One per pick: solved once the pick shows a value it can keep (3 or 7, the two different).
    std::vector<engine::Weak<Hints::HintAdapter>> _pickHints;

    void Show();
    void Hide(bool complete);
    void CheckPuzzle();

    Puzzles::DialPanelModel::State Values() const;
    bool completed() const { return _completed; }

private:
    void SolvePickHints(const Puzzles::DialPanelModel::State& values);
    void DropLock();

    bool _completed = false;
};

}  // namespace Game::Levels::Level054
