// Room 25: the carved calendar stone beside the door, the tap target of the close-up panel of three
// dials (the shared SlidingPanel: "Zoom", this collider off while it is out, the room veiled). After
// every snap the panel is tested (CheckPuzzle): the first dial on its `requiredValue` and the other
// two on 7 and 10 in either order (the shared zodiac panel rules) send the panel away for good and,
// once it has gone, open the door. Hide(false), from the close control, puts it away unsolved; the
// dials keep their angles.
#pragma once

#include <vector>

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/sliding_panel.hpp"
#include "game/puzzles/twelve_step_dial.hpp"

namespace Game::Levels::Level025 {

class Level025Zodiac;

class Level025Controller : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::vector<engine::Weak<Level025Zodiac>> elements;
    engine::Weak<SlidingPanel> panel;
    engine::Weak<Hints::HintAdapter> _hint;
    // One per dial: solved once the dial shows a value it can keep (the first its own, the pair
    // 7 and 10 between them).
    std::vector<engine::Weak<Hints::HintAdapter>> _dialHints;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void Show();
    void Hide(bool complete);
    void CheckPuzzle();

    // The dials' values now, and the rules they must meet.
    Puzzles::DialPanelModel::State Values() const;
    Puzzles::DialPanelModel Model() const;
    bool completed() const { return _completed; }

private:
    void SolveDialHints(const Puzzles::DialPanelModel::State& values);

    bool _completed = false;
};

}  // namespace Game::Levels::Level025
