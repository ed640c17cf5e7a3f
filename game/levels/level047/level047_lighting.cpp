/*
 * Shows or hides one arc according to its buttons. Refresh reads the buttons' on() values, so they
 * must be up to date before the controller calls it; burning then reports the arc's own active
 * flag, on which the controller bases the win.
 */
#include "game/levels/level047/level047_lighting.hpp"

#include "engine/animation/animator.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/levels/level047/level047_button.hpp"

namespace Game::Levels::Level047 {

ROOMLOCK_REGISTER_COMPONENT(Level047Lighting, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("buttons", &Level047Lighting::buttons);
    t.Field("bolt", &Level047Lighting::bolt);
});

void Level047Lighting::Start() {
    CacheBehaviour::Start();
    _speed = world().random().Range(MIN_SPEED, MAX_SPEED);
    if (engine::GameObject* arc = bolt.Get())
        if (auto* animator = arc->GetComponent<engine::Animator>()) animator->speed = _speed;
    Refresh();
}

bool Level047Lighting::Refresh() {
    // Stays false when the list is empty or its buttons are gone, so the arc is then hidden.
    bool burns = false;
    for (const auto& b : buttons)
        if (const Level047Button* button = b.Get(); button && button->on()) burns = true;
    if (engine::GameObject* arc = bolt.Get()) arc->SetActive(burns);
    return burns;
}

// Without a bolt this is false even if Refresh returned true, so such an arc does not hold up the
// win.
bool Level047Lighting::burning() const {
    const engine::GameObject* arc = bolt.Get();
    return arc && arc->activeSelf();
}

}  // namespace Game::Levels::Level047
