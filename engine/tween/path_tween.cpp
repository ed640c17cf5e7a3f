/*
 * Turns progress along a polyline into a transform position. The constructor stores the given
 * points behind a placeholder, OnFirstStart fills that in with the current position and sums the
 * segment lengths, and each Render looks up the eased fraction by distance. PointAt depends on
 * those sums, so it must follow OnFirstStart.
 */
#include "engine/tween/path_tween.hpp"

#include <algorithm>

#include "engine/tween/value_tween.hpp"

namespace engine {

PathTween::PathTween(TweenManager& manager, Transform& transform, std::vector<Vec3> points, float duration, bool local)
    : Tween(manager, &transform, duration, "path"), _transform(&transform), _local(local) {
    _points.reserve(points.size() + 1);
    _points.push_back({});
    _points.insert(_points.end(), points.begin(), points.end());
    _distance.resize(_points.size(), 0.0f);
}

void PathTween::OnFirstStart() {
    _points[0] = _local ? _transform->localPosition() : _transform->position();
    _distance[0] = 0;
    for (size_t i = 1; i < _points.size(); ++i)
        _distance[i] = _distance[i - 1] + Vec3::Distance(_points[i - 1], _points[i]);
    _length = _distance.back();
}

Vec3 PathTween::PointAt(float t) const {
    // With no given points, or with all of them in one spot, the last point is the answer and
    // nothing is divided by the zero length. t == 1 returns the exact end, free of rounding.
    if (_points.size() < 2 || _length <= 0 || t == 1) return _points.back();
    if (t == 0) return _points.front();
    const float d = t * _length;
    // The segment that holds distance d ends at the first point farther than d (the first or last
    // segment when d is outside the path).
    auto it = std::upper_bound(_distance.begin() + 1, _distance.end() - 1, d);
    // Lies between 1 and the last index because the search leaves out both end entries, so begin
    // is valid too. With distances 0, 3, 7 and t = 0.5, d is 3.5, end is 2 and the mix is 0.5 / 4
    // = 0.125.
    const auto end = static_cast<size_t>(it - _distance.begin());
    const size_t begin = end - 1;
    const float span = _distance[end] - _distance[begin];
    // A repeated point at either end of the path gives a zero-length segment once d runs past that
    // end.
    if (span <= 0) return _points[end];
    return MixValue(_points[begin], _points[end], (d - _distance[begin]) / span);
}

void PathTween::Render(std::int64_t loop, float fraction) {
    const Vec3 p = PointAt(EasedFraction(loop, fraction));
    if (_local) _transform->SetLocalPosition(p);
    else _transform->SetPosition(p);
}

}  // namespace engine
