/*
 * Puts the dragged picture back at its rest position each time the component is enabled, so an
 * earlier drag is not kept.
 */
#include "game/levels/level020/level020_outside.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level020 {

ROOMLOCK_REGISTER_COMPONENT(Level020Outside, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("restPosition", &Level020Outside::restPosition);
});

void Level020Outside::OnEnable() {
    DragBehaviour::OnEnable();
    if (engine::Transform* target = dragTarget.Get()) {
        const engine::Vec3 at = target->localPosition();
        // Only x and y are reset; z stays as it was, which keeps the picture's depth.
        target->SetLocalPosition({restPosition.x, restPosition.y, at.z});
    }
}

}  // namespace Game::Levels::Level020
