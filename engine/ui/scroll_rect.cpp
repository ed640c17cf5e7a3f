/*
 * Moves a content rectangle inside a viewport by dragging, gliding, springing back or jumping to a
 * given place. UpdateBounds measures both rectangles in the viewport's local space, and
 * CalculateOffset turns those stored bounds into the correction a move needs, so the bounds must
 * be fresh before it is called. The drag handlers place the content directly, while LateUpdate
 * derives the velocity during a drag and applies it afterwards. _prevPosition links the frames: a
 * jump has to reset it, or the jump would count as drag speed.
 */
#include "engine/ui/scroll_rect.hpp"

#include <cmath>
#include <limits>

#include "engine/scene/world.hpp"
#include "engine/ui/layout_pass.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_space.hpp"

namespace engine {

namespace {

constexpr float REST_SPEED = 1;  // below this many units per second the content stops

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far an elastic view lets the content follow the finger past its bounds: a little less the
// farther it goes, never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view allows no stretch, and returning here avoids a division by zero.
    if (viewSize <= 0) return 0;
    // In a view of 100, a pull of 100 past the bound yields 1 - 1 / 1.55, about 35 units of
    // stretch, with the sign of the pull.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` that arrives in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The two tests agree when a rising value passed the target or a falling one reached or passed
    // it. The value then lands on the target with zero velocity.
    if ((target - current > 0) == (output > target)) {  // overshot
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds ScrollRect::BoundsInView(const RectTransform& rt) const {
    RectTransform* view = viewport();
    Vec3 corners[4];
    rt.GetWorldCorners(corners);
    // Starts inside out, so the first corner replaces both ends. Taking all four corners gives the
    // enclosing box even when the content is rotated or scaled against the view.
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (Vec3 c : corners) {
        Vec3 p = view->InverseTransformPoint(c);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    RectTransform* c = content();
    // Equal empty bounds make CalculateOffset return zero, so nothing moves without a content.
    if (!view || !c) {
        _viewBounds = _contentBounds = {};
        return;
    }
    Rect vr = view->rect();
    _viewBounds = {vr.Min(), vr.Max()};
    _contentBounds = BoundsInView(*c);
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // For a view of 0..200 and content of 100..200 with pivot 1, the excess is 100 and the low
        // end becomes 0. The content then spans 0..200 and needs no correction while it rests
        // against the top.
        float excess = At(_viewBounds.size(), axis) - At(_contentBounds.size(), axis);
        if (excess <= 0) continue;
        float lower = At(_contentBounds.min, axis) - excess * At(pivot, axis);
        At(_contentBounds.min, axis) = lower;
        At(_contentBounds.max, axis) = lower + At(_viewBounds.size(), axis);
    }
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    const bool enabledAxis[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxis[axis]) continue;
        float min = At(_contentBounds.min, axis) + At(delta, axis);
        float max = At(_contentBounds.max, axis) + At(delta, axis);
        float minOffset = At(_viewBounds.min, axis) - min;  // > 0: the content's low end is inside the view
        float maxOffset = At(_viewBounds.max, axis) - max;  // < 0: the content's high end is past the view
        // A gap at the low end is closed first: a view of 0..100 with content at 20..300 gives
        // -20, moving the content back by 20. The small tolerance keeps rounding errors from
        // starting a correction.
        if (minOffset < -0.001f) At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f) At(offset, axis) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    // A locked axis keeps its present value, so callers may pass a full position without checking
    // the flags.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!(position == current)) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    RectTransform* c = content();
    if (!c || !isActiveAndEnabled()) return;
    UpdateBounds();
    // A pointer that cannot be mapped to the viewport leaves _dragging false, and the later OnDrag
    // calls are then ignored.
    if (!ScreenPointToLocalPoint(*viewport(), e.position, _pointerStartLocal)) return;
    _contentStartPosition = c->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* c = content();
    if (!_dragging || !c || !isActiveAndEnabled()) return;
    Vec2 local;
    if (!ScreenPointToLocalPoint(*viewport(), e.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag instead of adding up steps, so rounding and earlier
    // corrections do not accumulate. The viewport's space is used because it stays put while the
    // content moves.
    Vec2 position = _contentStartPosition + (local - _pointerStartLocal);
    // The bounds describe the content where it is now, so the delta is taken from the current
    // position, not from the start of the drag.
    Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content back on its bound; subtracting the damped share
        // lets it out again by less than the finger moved.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    const float dt = world().time().unscaledDeltaTime;
    // Also guards the division by dt below when no time has passed.
    if (!(dt > 0)) return;
    UpdateBounds();
    Vec2 offset = CalculateOffset({});
    if (!_dragging && (!(offset == Vec2{}) || !(_velocity == Vec2{}))) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(_velocity, axis);
            // The spring acts per axis, so one axis can return to its bound while the other still
            // glides.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float p = At(position, axis);
                At(position, axis) = SmoothDamp(p, p + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < REST_SPEED) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 falls to about 367 after half a second, in one step or
                // many.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < REST_SPEED) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checks the planned position before it is applied, so a clamped view does not show a
            // frame out of bounds.
            Vec2 back = CalculateOffset(position - c->anchoredPosition());
            position += back;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia) {
        // Blends the measured speed in over several frames, so one jerky frame does not decide the
        // glide. At dt 0.02 it moves 20% of the way; from 0.1 up it takes the new speed whole.
        Vec2 now = (c->anchoredPosition() - _prevPosition) / dt;
        _velocity = Vec2::Lerp(_velocity, now, std::min(1.0f, dt * 10));
    }
    if (!horizontal) _velocity.x = 0;
    if (!vertical) _velocity.y = 0;
    _prevPosition = c->anchoredPosition();
}

float ScrollRect::NormalizedAxis(int axis) {
    UpdateBounds();
    float contentSize = At(_contentBounds.size(), axis), viewSize = At(_viewBounds.size(), axis);
    float viewMin = At(_viewBounds.min, axis), contentMin = At(_contentBounds.min, axis);
    // With nothing to scroll the division would be by about zero, so the answer is just one end or
    // the other.
    if (contentSize <= viewSize + 0.001f) return viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
    // A view of 0..100 over content of -50..250 has 200 hidden units, 50 of them below, which
    // gives 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    // Pending layout may still change the content's size, and the hidden length below depends on
    // it.
    RebuildLayout(*c);
    UpdateBounds();
    float hidden = At(_contentBounds.size(), axis) - At(_viewBounds.size(), axis);
    float wantedMin = At(_viewBounds.min, axis) - value * hidden;
    float delta = wantedMin - At(_contentBounds.min, axis);
    if (std::fabs(delta) > 0.001f) {
        Vec2 position = c->anchoredPosition();
        At(position, axis) += delta;
        // Set directly, not through SetContentAnchoredPosition, so a position can be set on an
        // axis locked for dragging.
        c->SetAnchoredPosition(position);
    }
    At(_velocity, axis) = 0;
    UpdateBounds();
    _prevPosition = c->anchoredPosition();
}

Vec2 ScrollRect::normalizedPosition() { return {NormalizedAxis(0), NormalizedAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}

void ScrollRect::ScrollToShow(const RectTransform& item) {
    RectTransform* c = content();
    if (!c || !item.IsChildOf(c)) return;
    RebuildLayout(*c);
    UpdateBounds();
    Bounds b = BoundsInView(item);
    Vec2 delta{};
    const bool enabledAxis[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxis[axis]) continue;
        float viewMin = At(_viewBounds.min, axis), viewMax = At(_viewBounds.max, axis);
        float lo = At(b.min, axis), hi = At(b.max, axis);
        float& d = At(delta, axis);
        // On y the start is the top edge, on x the left edge.
        if (hi - lo > viewMax - viewMin) d = axis == 1 ? viewMax - hi : viewMin - lo;  // too big: show its start
        else if (lo < viewMin) d = viewMin - lo;
        else if (hi > viewMax) d = viewMax - hi;
    }
    // Showing an item near an end could pull the content past its bound; the correction for the
    // planned move is added before anything is moved.
    if (movementType != MovementType::Unrestricted) delta += CalculateOffset(delta);
    Vec2 position = c->anchoredPosition() + delta;
    c->SetAnchoredPosition(position);
    _velocity = {};
    UpdateBounds();
    _prevPosition = c->anchoredPosition();
}

}  // namespace engine
