// Room 29: the row of cups that wants `sequence` delivered in order. The scoop offered with the
// next wanted colour: "Wind", that cup's sparkle (`particles`) and its filled look (`fills`), the
// cup's hint solved, the scoop emptied; the last one ends the cups' part and opens the door at
// once. Any other colour is ignored and stays in the scoop.
#pragma once

#include <vector>

#include "engine/effects/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/colour_mixing.hpp"

namespace Game::Levels::Level029 {

class Level029Bottle;

class Level029Cups : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::vector<Puzzles::WaterColor> sequence;
    std::vector<engine::Weak<engine::ParticleSystem>> particles;
    // One per entry: shown when that cup is filled.
    std::vector<engine::Weak<engine::GameObject>> fills;
    // One per entry, solved when it is delivered.
    std::vector<engine::Weak<Hints::HintAdapter>> hints;

    void UseBottle(Level029Bottle& bottle);

    int delivered() const { return _currentColorID; }

private:
    int _currentColorID = 0;
};

}  // namespace Game::Levels::Level029
