// Fits the main camera to screens between the supported aspects (width / height 0.56 to 1.0).
//
// On creation, with the camera of the same object: the screen aspect is the camera's aspect; the
// used aspect is that limited to 0.56..1.0. The camera (and the interface's aspect fitter) take the
// used aspect, and the camera's vertical scale (world-to-camera matrix, row 1, column 1) is
// multiplied by (1 - used + screen), which is 1 inside the range: a screen narrower than 0.56 shows
// the 0.56 picture squeezed vertically (0.46 gives 0.9). The filler object `hoverTop` is shown
// exactly when the used aspect differs from the screen's (engine::Approximately).
//
// A desktop window can be resized: when the screen's size changes, the fit is made again from the
// camera's own aspect and matrix as they were before the first fit (checked after every frame's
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

    static constexpr float MIN_ASPECT = 0.56f;
    static constexpr float MAX_ASPECT = 1.0f;

    // Shown over the part of a screen outside the supported range; set in the template.
    engine::Weak<engine::GameObject> hoverTop;

    void Awake() override;
    void LateUpdate() override;

    // The aspects found on creation (0 before).
    float screenAspect() const { return _screenAspect; }
    float usedAspect() const { return _usedAspect; }

    // The used aspect for a screen aspect, and the vertical scale factor that goes with it.
    static float UsedAspect(float screenAspect);
    static float VerticalScale(float usedAspect, float screenAspect) { return 1.0f - usedAspect + screenAspect; }

private:
    void Fit(engine::Camera& camera);

    engine::Weak<engine::Camera> _camera;
    engine::Mat4 _baseWorldToCamera{};
    int _fittedWidth = 0, _fittedHeight = 0;
    float _screenAspect = 0;
    float _usedAspect = 0;
};

}  // namespace Game
