/*
 * Turns clicks into misses for the hidden-object controller, giving it a world point computed
 * through the main camera.
 */
#include "game/hidden_objects/hog_background.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/hidden_objects/hog_controller.hpp"

namespace Game::HOG {

void HOGBackground::Start() {
    // Reported once at start, because later clicks without a controller are ignored silently.
    if (!controller)
        engine::Log::Error("HOGBackground '" + transform().GetPath() + "' has no controller: its misses are lost");
}

void HOGBackground::OnPointerClick(const engine::PointerEventData& eventData) {
    HOGController* owner = controller.Get();
    if (!owner) return;
    // The event's own world position is the fallback when there is no main camera.
    engine::Vec3 point = eventData.worldPosition();
    if (engine::Camera* camera = engine::Camera::Main(world()))
        point = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    owner->OnMiss(point);
}

ROOMLOCK_REGISTER_COMPONENT(HOGBackground, [](auto& t) { t.Field("controller", &HOGBackground::controller); });

}  // namespace Game::HOG
