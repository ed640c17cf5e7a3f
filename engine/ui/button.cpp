#include "engine/ui/button.hpp"

#include "engine/scene/world.hpp"

namespace engine {

int ClickEvent::AddListener(Listener listener) {
    int id = _nextId++;
    _listeners.emplace_back(id, std::move(listener));
    return id;
}

void ClickEvent::RemoveListener(int id) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it)
        if (it->first == id) {
            _listeners.erase(it);
            return;
        }
}

void ClickEvent::Invoke(const Component* owner) {
    auto listeners = _listeners;
    for (auto& [id, listener] : listeners)
        if (listener) World::Guard(owner, "onClick", listener);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke(this);
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace engine
