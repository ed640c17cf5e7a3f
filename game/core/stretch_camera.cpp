/*
 * Fits a camera by limiting its aspect and scaling its view vertically. Awake saves the camera's
 * original matrix and makes the first fit; LateUpdate fits again after a size change, always
 * starting from that saved matrix so scales do not pile up.
 */
#include "game/core/stretch_camera.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"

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
    _baseWorldToCamera = camera->worldToCameraMatrix();
    Fit(*camera);
}

void StretchCamera::LateUpdate() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const engine::Screen& screen = world().GetSystem<engine::Screen>();
    if (screen.width == _fittedWidth && screen.height == _fittedHeight) return;
    // Fit has overridden the aspect with the limited one; without this reset it would be read back
    // as the screen's.
    camera->ResetAspect();
    Fit(*camera);
}

void StretchCamera::Fit(engine::Camera& camera) {
    const engine::Screen& screen = world().GetSystem<engine::Screen>();
    _fittedWidth = screen.width;
    _fittedHeight = screen.height;
    _screenAspect = camera.aspect();
    _usedAspect = UsedAspect(_screenAspect);
    camera.SetAspect(_usedAspect);

    engine::Mat4 worldToCamera = _baseWorldToCamera;
    // An aspect of 1.2 is limited to 1.0, so the scale is 1 - 1.0 + 1.2 = 1.2.
    worldToCamera.At(1, 1) *= VerticalScale(_usedAspect, _screenAspect);
    camera.SetWorldToCameraMatrix(worldToCamera);

    if (engine::GameObject* filler = hoverTop.Get()) filler->SetActive(!engine::Approximately(_usedAspect, _screenAspect));
}

}  // namespace Game
