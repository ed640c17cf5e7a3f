/*
 * Accepts colours in a fixed order and opens the door after the last. _currentColorID is both the
 * number delivered and the index of the next wanted colour, and it also picks the matching effect,
 * filled look and hint.
 */
#include "game/levels/level029/level029_cups.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level029/level029_bottle.hpp"

namespace Game::Levels::Level029 {

ROOMLOCK_REGISTER_COMPONENT(Level029Cups, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("sequence", &Level029Cups::sequence);
    t.Field("particles", &Level029Cups::particles);
    t.Field("fills", &Level029Cups::fills);
    t.Field("hints", &Level029Cups::hints);
});

void Level029Cups::UseBottle(Level029Bottle& bottle) {
    const std::size_t index = static_cast<std::size_t>(_currentColorID);
    // The range check comes before the lookup and also covers an empty sequence, which accepts
    // nothing and so never opens the door.
    if (!enabled() || index >= sequence.size() || bottle.waterColor != sequence[index]) return;
    PlayLevelSound("Wind");
    // The three lists are checked separately, so one shorter than sequence just leaves out its
    // effect for the later cups.
    if (index < particles.size())
        if (engine::ParticleSystem* sparkle = particles[index].Get()) sparkle->Play();
    if (index < fills.size())
        if (engine::GameObject* fill = fills[index].Get()) fill->SetActive(true);
    if (index < hints.size())
        if (Hints::HintAdapter* hint = hints[index].Get()) hint->Solve();
    ++_currentColorID;
    // With three colours, the third delivery raises the counter from 2 to 3 and finishes the row.
    if (static_cast<std::size_t>(_currentColorID) >= sequence.size()) {
        SetEnabled(false);
        OpenLevelDoor();
    }
    // Reached only by an accepted colour; the early return above leaves a refused one in the
    // scoop.
    bottle.Empty();
}

}  // namespace Game::Levels::Level029
