// Room 46: the shields pressed in the order of `shieldsCombination` (indices into `shields`; the
// engraving on the left wall shows the order, symbol by symbol, counted in rivets). A right press
// marks that step's hint solved. A wrong one ("Wind") starts the order again, takes every shield
// out of play and shakes the room for 1 s (strength 0.1); then the shields take taps again. The
// whole order pressed takes the shields out of play for good and opens the door. The rules are
// PressSequenceModel's (a shield may come up more than once: a pressed shield springs back); the
// shake is the answer to a wrong press, and the order reopens when it ends.
#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/press_sequence.hpp"

namespace Game::Levels::Level046 {

class Level046Shield;

class Level046Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SHAKE_SECONDS = 1.0f;
    static constexpr float SHAKE_STRENGTH = 0.1f;

    std::vector<engine::Weak<Level046Shield>> shields;
    std::vector<int> shieldsCombination;
    // One per step of the combination, solved when that step is pressed right; a wrong press
    // unsolves them all again, since the order starts over.
    std::vector<engine::Weak<Hints::HintAdapter>> stepHints;

    void Awake() override;
    void Start() override;
    void Press(Level046Shield& shield);

    const Puzzles::PressSequenceModel& order() const { return _order; }
    bool shaking() const { return _shaking; }

private:
    void SetShieldsPressable(bool pressable);
    void ShakeRoom();

    Puzzles::PressSequenceModel _order{0, {}};
    engine::Transform* _room = nullptr;
    engine::Vec3 _roomRest{};
    bool _shaking = false;
};

}  // namespace Game::Levels::Level046
