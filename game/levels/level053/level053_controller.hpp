// Room 53: the floor cells, stepped on in the order of `sequence` (indices into `cells`; each
// cell's press is bound to Enter with its index in the template). The shared press-order rules
// answer every press:
//   right     "Touch"; the `marker` moves onto the cell at scale 1 and shakes MARKER_SHAKE s
//   wrong     "Error"; the marker is hidden, the order starts again and the room (`levelTransform`)
//             shakes ROOM_SHAKE s, during which presses are ignored
//   the last  the door opens at once; the cells take no more presses
// The step's hint circles the cell the order asks for next (its `hintTarget` follows).
#pragma once

#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/press_sequence.hpp"

namespace Game::Levels::Level053 {

class Level053Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float MARKER_SHAKE = 0.3f;
    static constexpr float ROOM_SHAKE = 0.5f;
    static constexpr float SHAKE_STRENGTH = 0.1f;

    std::vector<int> sequence;
    std::vector<engine::Weak<engine::Transform>> cells;
    engine::Weak<engine::Transform> marker;
    engine::Weak<engine::Transform> levelTransform;
    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<engine::Transform> hintTarget;

    void Start() override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    void Enter(int cell);

    const Puzzles::PressSequenceModel& model() const { return _model; }

private:
    void Right(int cell);
    void Wrong();
    void PointHint();
    engine::Routine ReopenAfterShake();

    Puzzles::PressSequenceModel _model{0, {}};
};

}  // namespace Game::Levels::Level053
