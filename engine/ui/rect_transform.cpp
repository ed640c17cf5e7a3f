/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position.
 * The setters store their value and call ApplyLayout, which writes the local position and then
 * descends into the children, whose rectangles depend on this one. OnTransformChanged works the
 * opposite way, from a moved transform back to the anchored position. _laidOutLocal and _applying
 * keep the two directions from feeding each other.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/scene/game_object.hpp"

namespace engine {

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Vec2 RectTransform::AnchorReference(const Rect& pr) const {
    Vec2 amin{pr.x + pr.width * _anchorMin.x, pr.y + pr.height * _anchorMin.y};
    Vec2 amax{pr.x + pr.width * _anchorMax.x, pr.y + pr.height * _anchorMax.y};
    // The pivot picks a point between the anchors: anchors at 0 and 200 with pivot 0.25 give 50.
    return {amin.x + (amax.x - amin.x) * _pivot.x, amin.y + (amax.y - amin.y) * _pivot.y};
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // With stretched anchors the delta is a difference: a parent 200 wide, anchors 0 to 1 and a
    // delta of -20 give 180. Equal anchors leave the delta as the whole width.
    float w = pr.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    float h = pr.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return {-_pivot.x * w, -_pivot.y * h, w, h};
}

void RectTransform::ApplyLayout() {
    Vec2 ref = AnchorReference(ParentRect());
    Vec3 local = localPosition();
    _laidOutLocal = {ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, local.z};
    // Makes OnTransformChanged return at once, so the layout's own move is not read back as an
    // outside one.
    _applying = true;
    if (!(local == _laidOutLocal)) SetLocalPosition(_laidOutLocal);
    _applying = false;
    // Runs even when this position stayed put, since a new size alone shifts the children's
    // anchors.
    for (Transform* child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->ApplyLayout();
}

void RectTransform::OnTransformChanged() {
    if (_applying) return;
    // Someone moved the transform itself: the anchored position follows.
    Vec3 local = localPosition();
    if (local == _laidOutLocal) return;
    Vec2 ref = AnchorReference(ParentRect());
    _anchoredPosition = {local.x - ref.x, local.y - ref.y};
    _laidOutLocal = local;
}

void RectTransform::SetAnchorMin(Vec2 v) { _anchorMin = v; ApplyLayout(); }
void RectTransform::SetAnchorMax(Vec2 v) { _anchorMax = v; ApplyLayout(); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) { _anchorMin = min; _anchorMax = max; ApplyLayout(); }
void RectTransform::SetPivot(Vec2 v) { _pivot = v; ApplyLayout(); }
void RectTransform::SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; ApplyLayout(); }
void RectTransform::SetSizeDelta(Vec2 v) { _sizeDelta = v; ApplyLayout(); }

Vec2 RectTransform::offsetMin() const {
    return {_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x), _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Read before the size delta changes, because offsetMax derives from it. With pivot 0.5,
    // position 0 and size 100, a new minimum of -30 gives size 80 and position 10, so the maximum
    // stays 50.
    Vec2 max = offsetMax();
    _sizeDelta = max - v;
    _anchoredPosition = {v.x + _sizeDelta.x * _pivot.x, v.y + _sizeDelta.y * _pivot.y};
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = offsetMin();
    _sizeDelta = v - min;
    _anchoredPosition = {min.x + _sizeDelta.x * _pivot.x, min.y + _sizeDelta.y * _pivot.y};
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect pr = ParentRect();
    Vec2 d = _sizeDelta;
    if (axis == 0) d.x = size - pr.width * (_anchorMax.x - _anchorMin.x);
    else d.y = size - pr.height * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(d);
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    Rect r = rect();
    corners[0] = TransformPoint({r.x, r.y, 0});
    corners[1] = TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = TransformPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsWorldPoint(Vec3 world) const {
    Vec3 local = InverseTransformPoint(world);
    return rect().Contains({local.x, local.y});
}

}  // namespace engine
