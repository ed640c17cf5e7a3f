// The singleton rule of the game's managers (EventsManager, GameManager, LanguageManager, ...):
//
//  - Instance() is the registered manager while it still exists; otherwise the first component of
//    that class found in the active world (inactive ones included), which becomes the registered
//    one. With none in the world it is null.
//  - A manager registers itself on creation (its Awake calls RegisterInstance(this)) only when no
//    live manager is registered: a second one never replaces the first, and is not destroyed.
//
// A mix-in with static members only, so a manager keeps whatever component base it has:
//
//     class GameManager : public engine::Component, public ManagerSingleton<GameManager> {
//         void Awake() override { RegisterInstance(this); ... }
//     };
#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"

namespace Game {

template <class T>
class ManagerSingleton {
public:
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        engine::World* world = engine::World::Active();
        T* found = world ? world->FindObjectOfType<T>(true) : nullptr;
        _instance = found;
        return found;
    }

protected:
    ManagerSingleton() = default;
    ~ManagerSingleton() = default;

    // Takes the slot when it is empty or its manager is gone.
    static void RegisterInstance(T* self) {
        if (!_instance) _instance = self;
    }

private:
    static inline engine::Weak<T> _instance;
};

}  // namespace Game
