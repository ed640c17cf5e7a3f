// Event-bus handlers a room component listens with while it is enabled, named once:
//
//   class Level006Tutorial : public engine::Component {
//       LevelSubscriptions<Level006Tutorial> _events{this, &Level006Tutorial::OnEntityPicked,
//                                                    &Level006Tutorial::OnSelectCell};
//       void OnEnable() override { _events.Subscribe(); }
//       void OnDisable() override { _events.Unsubscribe(); }
//       void OnEntityPicked(EntityPickedEvent&);
//       void OnSelectCell(SelectCellEvent&);
//   };
//
// Subscribe adds every handler to the bus (once each, however often it is called); Unsubscribe
// removes them. Both do nothing without a bus (at scene teardown it may be gone first).
#pragma once

#include <functional>
#include <vector>

#include "game/core/events_manager.hpp"

namespace Game::Levels {

template <class Owner>
class LevelSubscriptions {
public:
    template <class... Events>
    explicit LevelSubscriptions(Owner* owner, void (Owner::*... handlers)(Events&)) {
        (Add(owner, handlers), ...);
    }

    void Subscribe() const {
        if (Managers::EventsManager* bus = Managers::EventsManager::Instance())
            for (const auto& add : _add) add(*bus);
    }
    void Unsubscribe() const {
        if (Managers::EventsManager* bus = Managers::EventsManager::Instance())
            for (const auto& remove : _remove) remove(*bus);
    }

private:
    template <class Event>
    void Add(Owner* owner, void (Owner::*handler)(Event&)) {
        _add.push_back([owner, handler](Managers::EventsManager& bus) { bus.AddListener(owner, handler); });
        _remove.push_back([owner, handler](Managers::EventsManager& bus) { bus.RemoveListener(owner, handler); });
    }

    std::vector<std::function<void(Managers::EventsManager&)>> _add, _remove;
};

}  // namespace Game::Levels
