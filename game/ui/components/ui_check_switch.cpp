/*
 * Adds click and enable behaviour to the two virtuals a derived switch supplies; the state is
 * asked from IsOn() at each refresh and no copy of it is kept here.
 */
#include "game/ui/components/ui_check_switch.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace Game::UI {

ROOMLOCK_REGISTER_COMPONENT(UICheckSwitch, [](auto& t) {
    t.Field("raycastTarget", &UICheckSwitch::raycastTarget);
    t.Field("checkMarkView", &UICheckSwitch::checkMarkView);
    t.Method("Toggle", &UICheckSwitch::Toggle);
});

void UICheckSwitch::PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext&) { mesh.Clear(); }

void UICheckSwitch::OnEnable() {
    // This override replaces the base version, so the graphic's own enabling has to be called
    // explicitly.
    engine::Graphic::OnEnable();
    Refresh();
}

void UICheckSwitch::Refresh() {
    if (engine::GameObject* mark = checkMarkView.Get()) mark->SetActive(IsOn());
}

void UICheckSwitch::Toggle() {
    Flip();
    Refresh();
}

void UICheckSwitch::OnPointerClick(const engine::PointerEventData&) { Toggle(); }

}  // namespace Game::UI
