#include "game/core/stretch_camera.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/registration.hpp"

namespace Game {

ROOMLOCK_REGISTER_COMPONENT(StretchCamera, [](auto& t) { t.Field("hoverTop", &StretchCamera::hoverTop); });

float StretchCamera::UsedAspect(float screenAspect) { return std::clamp(screenAspect, MIN_ASPECT, MAX_ASPECT); }

void StretchCamera::Awake() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    _camera = camera;
    if (!camera) {
        engine::Log::Error("StretchCamera: no Camera on " + gameObject().name());
        return;
    }
    _screenAspect = camera->aspect();
    _usedAspect = UsedAspect(_screenAspect);
    camera->SetAspect(_usedAspect);
    ApplyToInterface(_usedAspect);

    engine::Mat4 worldToCamera = camera->worldToCameraMatrix();
    worldToCamera.At(1, 1) *= VerticalScale(_usedAspect, _screenAspect);
    camera->SetWorldToCameraMatrix(worldToCamera);

    if (engine::GameObject* filler = hoverTop.Get()) filler->SetActive(!engine::Approximately(_usedAspect, _screenAspect));
}

void StretchCamera::ApplyToInterface(float aspect) {
    // TODO(interface): set the interface canvas's AspectRatioFitter to `aspect` once that component
    // is in (a `guiAspectFitter` field of type Weak<engine::AspectRatioFitter>, then
    // `guiAspectFitter->aspectRatio = aspect`). Until then the interface reads usedAspect().
    (void)aspect;
}

}  // namespace Game
