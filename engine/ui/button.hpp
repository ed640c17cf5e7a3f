// A pressable control: a completed click (release over the button it was pressed on) while the
// button is interactable raises onClick. Pressing and dragging away, or a press taken over by a
// scroll view's drag, does not click. A throwing call or listener is logged and the others still
// run; one may destroy the button.
#pragma once

#include "engine/reflect/event_binding.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    std::string_view TypeName() const override { return "Button"; }

    // Bound calls from the template first, then code listeners in the order they were added.
    EventBinding onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    // Clicks from code (a walkthrough, a keyboard shortcut): the same checks as a tap.
    void Press();
};

}  // namespace engine
