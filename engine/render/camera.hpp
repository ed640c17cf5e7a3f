// Orthographic camera: what part of the world is shown, and conversions between world, viewport
// and screen coordinates. Screen points are pixels with the origin at the bottom left, y up;
// viewport points run 0..1 over the screen.
#pragma once

#include <optional>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class World;

class Camera : public Component {
public:
    std::string_view TypeName() const override { return "Camera"; }

    float orthographicSize = 9.6f;  // half the visible height, world units (19.2 units tall)
    Color backgroundColor{0, 0, 0, 1};
    int depth = 0;                  // cameras draw in ascending depth
    unsigned cullingMask = ~0u;     // layers drawn

    // Width / height. Follows the screen unless set.
    float aspect() const;
    void SetAspect(float value) { _aspect = value; }
    void ResetAspect() { _aspect.reset(); }

    // Camera space looks down -z: the inverse of the camera's placement with z flipped, unless set.
    Mat4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Mat4& m) { _worldToCamera = m; }
    void ResetWorldToCameraMatrix() { _worldToCamera.reset(); }
    Mat4 projectionMatrix() const;  // camera space to clip space (-1..1)

    Vec3 WorldToViewportPoint(Vec3 world) const;
    // z of the result is the distance in front of the camera.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    // The camera that game code means by "the main camera": the active camera of lowest depth
    // whose object is named "Main Camera", else the first active camera.
    static Camera* Main(World& world);

private:
    std::optional<float> _aspect;
    std::optional<Mat4> _worldToCamera;
};

}  // namespace engine
