/*
 * Awake records the camera's starting orthographic size and makes the first fit. LateUpdate
 * compares the screen's pixel size with the last fitted one and calls Fit again when either
 * dimension differs. Fit multiplies the recorded size, not the current one, so repeated resizes
 * never compound.
 */
#include "game/core/stretch_camera.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"

namespace Game {

ROOMLOCK_REGISTER_COMPONENT(StretchCamera, [](auto& t) { t.Field("hoverTop", &StretchCamera::hoverTop); });

float StretchCamera::HeightScale(float screenAspect) {
    // Written as a negation so that NaN, like zero or a negative aspect, also leaves the height
    // unscaled.
    if (!(screenAspect > 0)) return 1;
    // Aspect 0.45 gives 0.5625 / 0.45 = 1.25; aspect 0.75 gives 0.75, raised to 1.
    return std::max(1.0f, STAGE_ASPECT / screenAspect);
}

bool StretchCamera::Supported(float screenAspect) {
    // A hair of slack, so that a window of exactly 0.45 or 2.4 counts as inside.
    constexpr float SLACK = 1e-4f;
    return screenAspect >= MIN_ASPECT - SLACK && screenAspect <= MAX_ASPECT + SLACK;
}

void StretchCamera::Awake() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    _camera = camera;
    if (!camera) {
        engine::Log::Error("StretchCamera: no Camera on " + gameObject().name());
        return;
    }
    _baseOrthographicSize = camera->orthographicSize;
    Fit(*camera);
}

void StretchCamera::LateUpdate() {
    engine::Camera* camera = _camera.Get();
    // Empty when Awake found no camera, or once it has been destroyed.
    if (!camera) return;
    const engine::Screen& screen = world().GetSystem<engine::Screen>();
    if (screen.width == _fittedWidth && screen.height == _fittedHeight) return;
    Fit(*camera);
}

void StretchCamera::Fit(engine::Camera& camera) {
    const engine::Screen& screen = world().GetSystem<engine::Screen>();
    _fittedWidth = screen.width;
    _fittedHeight = screen.height;
    // Must come before aspect() is read, since the scale and the filler both depend on that value.
    camera.ResetAspect();
    _screenAspect = camera.aspect();
    camera.orthographicSize = _baseOrthographicSize * HeightScale(_screenAspect);
    if (engine::GameObject* filler = hoverTop.Get()) filler->SetActive(!Supported(_screenAspect));
}

}  // namespace Game
