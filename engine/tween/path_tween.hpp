// Moves a transform along straight segments through a list of points, at constant speed along
// the path's length (the easing curve then shapes progress along that length).
#pragma once

#include <vector>

#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class PathTween final : public Tween {
public:
    // The path starts where the transform is when the tween starts, then visits `points` in order;
    // `local`: the points are local positions, else world positions.
    PathTween(TweenManager& manager, Transform& transform, std::vector<Vec3> points, float duration, bool local);

    // Point at `t` of the length (0..1; beyond the ends it carries on along the first/last segment).
    // Valid once started.
    Vec3 PointAt(float t) const;
    float length() const { return _length; }

protected:
    void OnFirstStart() override;
    void Render(std::int64_t loop, float fraction) override;

private:
    Transform* _transform;
    bool _local;
    std::vector<Vec3> _points;     // the start, then the given points
    std::vector<float> _distance;  // path length from the start to each point
    float _length = 0;
};

}  // namespace engine
