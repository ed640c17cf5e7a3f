// Room 31: the three locks on the door. Once all three hold their keys (checked after each, acting
// once), the locks shift aside one after the other, SHIFTS[i] units in local x in SHIFT_TIME s
// (in-expo), starting SHIFT_STARTS[i] s apart, each with "Creak"; DOOR_DELAY s after the last shift
// the door opens.
#pragma once

#include <array>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level031 {

class Level031Lock;

class Level031Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr std::array<float, 3> SHIFTS{-0.2f, 0.2f, -0.2f};
    static constexpr std::array<float, 3> SHIFT_STARTS{0.0f, 0.7f, 1.4f};
    static constexpr float SHIFT_TIME = 0.5f;
    static constexpr float DOOR_DELAY = 0.7f;

    std::vector<engine::Weak<Level031Lock>> locks;

    void CheckPuzzle();
    bool completed() const { return _isCompleted; }

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

private:
    engine::Routine ShiftLocks();
    bool _isCompleted = false;
};

}  // namespace Game::Levels::Level031
