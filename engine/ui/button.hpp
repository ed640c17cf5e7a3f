// A pressable control: a completed click (release over the button it was pressed on) while the
// button is interactable raises onClick. Pressing and dragging away, or a press taken over by a
// scroll view's drag, does not click.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.hpp"

namespace engine {

// Listeners called in the order they were added. A listener may add or remove listeners; the
// change applies from the next Invoke. A throwing listener is logged and the others still run.
class ClickEvent {
public:
    using Listener = std::function<void()>;
    int AddListener(Listener listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { _listeners.clear(); }
    size_t listenerCount() const { return _listeners.size(); }
    void Invoke(const class Component* owner = nullptr);

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextId = 1;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    std::string_view TypeName() const override { return "Button"; }

    ClickEvent onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    // Clicks from code (a walkthrough, a keyboard shortcut): the same checks as a tap.
    void Press();
};

}  // namespace engine
