// Fits the main camera so that the whole portrait stage (10.8 x 19.2 world units, aspect 0.5625)
// is seen on every window shape.
//
// On creation, with the camera of the same object: the screen aspect is the camera's own aspect,
// which keeps following the screen (nothing is stretched). On a screen at least as wide as the
// stage the camera keeps its height (the template's orthographic size) and the sides show more of
// the room; on a narrower screen the height grows until the stage's width fits
// (orthographic size x 0.5625 / aspect), so the room shows more above and below. The filler
// object `hoverTop` is shown exactly when the screen aspect is outside the supported 0.45..2.4.
//
// A desktop window can be resized: when the screen's size changes, the fit is made again from the
// camera's own orthographic size as it was before the first fit (checked after every frame's
// updates; nothing is done while the size stays).
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"

namespace Game {

class StretchCamera : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float STAGE_ASPECT = 1080.0f / 1920.0f;
    static constexpr float MIN_ASPECT = 0.45f;
    static constexpr float MAX_ASPECT = 2.4f;

    // Shown over a screen outside the supported range; set in the template.
    engine::Weak<engine::GameObject> hoverTop;

    void Awake() override;
    void LateUpdate() override;

    // The screen aspect found at the last fit (0 before).
    float screenAspect() const { return _screenAspect; }

    // How much taller than the stage the camera's view is for a screen aspect (1 from the stage's
    // aspect on, wider).
    static float HeightScale(float screenAspect);
    static bool Supported(float screenAspect);

private:
    void Fit(engine::Camera& camera);

    engine::Weak<engine::Camera> _camera;
    float _baseOrthographicSize = 0;
    int _fittedWidth = 0, _fittedHeight = 0;
    float _screenAspect = 0;
};

}  // namespace Game
