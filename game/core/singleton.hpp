// A component that exists once and is created on demand: Instance() is the live instance, else the
// first one found in the active world (inactive ones included), else a new scene object named after
// the type carrying a new one. The instance registers itself on creation; a second one never
// replaces it. Used by hosts that must always be there when asked for (CoroutinesExecutor,
// AnalyticsController).
//
//     class CoroutinesExecutor : public Singleton<CoroutinesExecutor> { ... };
//
// A derived Awake calls Singleton<T>::Awake() first. Without an active world Instance() is null.
#pragma once

#include <string>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"

namespace Game {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        engine::World* world = engine::World::Active();
        if (!world) return nullptr;
        T* found = world->FindObjectOfType<T>(true);
        if (!found) {
            engine::GameObject& host = world->CreateObject(std::string(engine::RegisteredComponentName<T>()));
            found = &host.AddComponent<T>();
        }
        _instance = found;
        return found;
    }

    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }

protected:
    Singleton() = default;

private:
    static inline engine::Weak<T> _instance;
};

}  // namespace Game
