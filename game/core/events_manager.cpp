/*
 * Handlers are kept in two structures that share their wrappers: a list per record class, which
 * fixes the call order, and a map that finds one handler by its key. Triggering reads the lists,
 * while removal has to update both.
 */
#include "game/core/events_manager.hpp"

#include <algorithm>

#include "engine/reflect/registration.hpp"

namespace Game::Managers {

ROOMLOCK_REGISTER_COMPONENT(EventsManager);

void EventsManager::Awake() { RegisterInstance(this); }

void EventsManager::RemoveKey(const ListenerKey& key) {
    auto found = delegatesLookup.find(key);
    if (found == delegatesLookup.end()) return;
    // This copy keeps the wrapper alive after the map entry goes, because the list is searched by
    // its pointer.
    std::shared_ptr<Wrapper> wrapper = found->second;
    delegatesLookup.erase(found);
    auto entry = delegates.find(key.type);
    if (entry == delegates.end()) return;
    auto& list = entry->second;
    list.erase(std::remove(list.begin(), list.end(), wrapper), list.end());
    if (list.empty()) delegates.erase(entry);
}

void EventsManager::TriggerEvent(IEvent& evnt) {
    // typeid gives the record's dynamic class, so handlers of its base classes are not called.
    auto entry = delegates.find(std::type_index(typeid(evnt)));
    if (entry == delegates.end()) return;
    // The list as it stands now; handlers may change the registrations while we call them.
    std::vector<std::shared_ptr<Wrapper>> snapshot = entry->second;
    std::vector<ListenerKey> dead;
    for (const auto& wrapper : snapshot) {
        if (wrapper->tracksLife && !wrapper->alive) {
            dead.push_back(wrapper->key);
            continue;
        }
        wrapper->call(evnt);
    }
    for (const auto& key : dead) RemoveKey(key);
}

}  // namespace Game::Managers
