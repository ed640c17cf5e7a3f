/*
 * Pointer clicks and code share Press, which checks state before raising onClick.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace engine
