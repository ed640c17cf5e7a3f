/*
 * Converts points between world, viewport and screen space for an orthographic view and picks a
 * world's main camera. World points pass through the view matrix, then the projection, then a
 * shift from -1..1 to 0..1; the reverse path undoes these steps. Matrices are computed anew on
 * each call, so changes to the transform, size or screen take effect at once.
 */
#include "engine/render/camera.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"

namespace engine {

float Camera::aspect() const {
    if (_aspect) return *_aspect;
    return world().GetSystem<Screen>().aspect();
}

Mat4 Camera::worldToCameraMatrix() const {
    if (_worldToCamera) return *_worldToCamera;
    // The scale is fixed at 1, so scaling the camera's object does not change how much is visible.
    Mat4 placement = Mat4::TRS(transform().position(), transform().rotation(), {1, 1, 1});
    Mat4 flip;
    flip.m[2][2] = -1;
    return flip * placement.Inverse();
}

Mat4 Camera::projectionMatrix() const {
    Mat4 p;
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    p.m[0][0] = halfW != 0 ? 1.0f / halfW : 0;
    p.m[1][1] = halfH != 0 ? 1.0f / halfH : 0;
    p.m[2][2] = -1.0f / 1000.0f;
    return p;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 cam = worldToCameraMatrix().MultiplyPoint(world);
    Vec3 clip = projectionMatrix().MultiplyPoint(cam);
    // With orthographicSize 9.6, a point 4.8 above an unrotated camera has clip y 0.5 and viewport
    // y 0.75. Depth comes from camera space, negated because the view looks down -z.
    return {(clip.x + 1) * 0.5f, (clip.y + 1) * 0.5f, -cam.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Mat4 proj = projectionMatrix();
    // A zero scale means a view of no width, so the point falls on the camera's axis instead of
    // dividing by zero.
    float cx = proj.m[0][0] != 0 ? (viewport.x * 2 - 1) / proj.m[0][0] : 0;
    float cy = proj.m[1][1] != 0 ? (viewport.y * 2 - 1) / proj.m[1][1] : 0;
    return worldToCameraMatrix().Inverse().MultiplyPoint({cx, cy, -viewport.z});
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Screen& s = world().GetSystem<Screen>();
    return {s.width > 0 ? screen.x / static_cast<float>(s.width) : 0,
            s.height > 0 ? screen.y / static_cast<float>(s.height) : 0, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Screen& s = world().GetSystem<Screen>();
    return {viewport.x * static_cast<float>(s.width), viewport.y * static_cast<float>(s.height), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Without a match by name, the active camera of lowest depth is returned, or null if none is
// active. On equal depth the one found earlier stays.
Camera* Camera::Main(World& world) {
    Camera* first = nullptr;
    Camera* named = nullptr;
    for (Camera* c : world.FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!first || c->depth < first->depth) first = c;
        if (c->gameObject().name() == "Main Camera" && (!named || c->depth < named->depth)) named = c;
    }
    return named ? named : first;
}

}  // namespace engine
