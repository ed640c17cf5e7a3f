// The event bus: a sender triggers a record and every handler registered for exactly that record's
// class is called at once, in registration order. Listeners register (receiver, member function)
// pairs; the same pair registers once and is removed by building the same pair again.
//
// Dispatch uses the handler list as it stood when the trigger began: handlers added or removed
// meanwhile change later triggers only, and a handler removed during the dispatch is still called.
// A receiver that is a scene object or component and has been destroyed without removing its
// handler is skipped and dropped, rather than called after it is gone.
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "game/core/i_event.hpp"
#include "game/core/manager_singleton.hpp"

namespace Game::Managers {

class EventsManager : public engine::Component, public ManagerSingleton<EventsManager> {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Instance() (ManagerSingleton): the registered bus, or the first one found in the active world.

    template <class T, class R>
    void AddListener(R* receiver, void (R::*handler)(T&)) {
        static_assert(std::is_base_of_v<IEvent, T>);
        ListenerKey key = MakeKey<T>(receiver, handler);
        if (delegatesLookup.count(key)) return;
        auto wrapper = std::make_shared<Wrapper>();
        wrapper->key = key;
        if constexpr (std::is_base_of_v<engine::Object, R>) wrapper->alive = engine::Weak<engine::Object>(receiver);
        wrapper->tracksLife = std::is_base_of_v<engine::Object, R>;
        wrapper->call = [receiver, handler](IEvent& e) { (receiver->*handler)(static_cast<T&>(e)); };
        delegatesLookup.emplace(key, wrapper);
        delegates[std::type_index(typeid(T))].push_back(std::move(wrapper));
    }

    template <class T, class R>
    void RemoveListener(R* receiver, void (R::*handler)(T&)) {
        RemoveKey(MakeKey<T>(receiver, handler));
    }

    void TriggerEvent(IEvent& evnt);

    // How many handlers are registered for a record class (for tests and diagnostics).
    template <class T>
    size_t ListenerCount() const {
        auto it = delegates.find(std::type_index(typeid(T)));
        return it == delegates.end() ? 0 : it->second.size();
    }
    bool HasEntryFor(std::type_index type) const { return delegates.count(type) > 0; }

    void Awake() override;

private:
    struct ListenerKey {
        std::type_index type;
        const void* receiver;
        std::string method;  // the member-function pointer's bytes: its identity
        bool operator<(const ListenerKey& o) const {
            if (type != o.type) return type < o.type;
            if (receiver != o.receiver) return std::less<const void*>()(receiver, o.receiver);
            return method < o.method;
        }
    };
    struct Wrapper {
        ListenerKey key{typeid(void), nullptr, {}};
        bool tracksLife = false;
        engine::Weak<engine::Object> alive;
        std::function<void(IEvent&)> call;
    };

    template <class T, class R, class M>
    static ListenerKey MakeKey(R* receiver, M handler) {
        std::string bytes(sizeof(M), '\0');
        std::memcpy(bytes.data(), &handler, sizeof(M));
        return ListenerKey{std::type_index(typeid(T)), static_cast<const void*>(receiver), std::move(bytes)};
    }
    void RemoveKey(const ListenerKey& key);

    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Wrapper>>> delegates;
    std::map<ListenerKey, std::shared_ptr<Wrapper>> delegatesLookup;
};

}  // namespace Game::Managers
