#include "game/core/events_manager.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"

namespace Game::Managers {

EventsManager* EventsManager::Instance() {
    if (EventsManager* live = _instance.Get()) return live;
    engine::World* world = engine::World::Active();
    EventsManager* found = world ? world->FindObjectOfType<EventsManager>(true) : nullptr;
    _instance = found;
    return found;
}

void EventsManager::Awake() {
    if (!_instance) _instance = this;
}

void EventsManager::RemoveKey(const ListenerKey& key) {
    auto found = delegatesLookup.find(key);
    if (found == delegatesLookup.end()) return;
    std::shared_ptr<Wrapper> wrapper = found->second;
    delegatesLookup.erase(found);
    auto entry = delegates.find(key.type);
    if (entry == delegates.end()) return;
    auto& list = entry->second;
    list.erase(std::remove(list.begin(), list.end(), wrapper), list.end());
    if (list.empty()) delegates.erase(entry);
}

void EventsManager::TriggerEvent(IEvent& evnt) {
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
