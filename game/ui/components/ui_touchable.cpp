#include "game/ui/components/ui_touchable.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::UI {

void UITouchable::PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext&) { mesh.Clear(); }

ROOMLOCK_REGISTER_COMPONENT(UITouchable, [](auto& t) {
    // Graphic is not registered for templates yet; the one field of it that matters here.
    t.Field("raycastTarget", &UITouchable::raycastTarget);
});

}  // namespace Game::UI
