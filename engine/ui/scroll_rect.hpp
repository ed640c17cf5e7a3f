// A scroll view: dragging inside it moves its content within the viewport (the content's parent
// rectangle, usually masked with a RectMask). After the release the content glides on with the
// drag's velocity, slowing by decelerationRate per second (inertia), and an elastic view springs
// back inside its bounds over about `elasticity` seconds; a clamped one never leaves them.
// normalizedPosition reads and sets where the view is: (0, 0) shows the content's bottom-left
// end, (1, 1) its top-right end. Times are unscaled, so a paused game still scrolls.
#pragma once

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    std::string_view TypeName() const override { return "ScrollRect"; }

    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The visible area; the scroll view's own rectangle unless set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the velocity left after one second

    Vec2 velocity() const { return _velocity; }
    void SetVelocity(Vec2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }

    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition() { return NormalizedAxis(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    float verticalNormalizedPosition() { return NormalizedAxis(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }
    // Moves the content the least so that `item` (inside the content) is in view, within bounds.
    void ScrollToShow(const RectTransform& item);

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

    // How far the content must move to be back in bounds after moving by `delta` (local units).
    Vec2 CalculateOffset(Vec2 delta) const;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds();
    float NormalizedAxis(int axis);
    void SetNormalizedAxis(float value, int axis);
    void SetContentAnchoredPosition(Vec2 position);
    Bounds BoundsInView(const RectTransform& rt) const;

    Weak<RectTransform> _content;
    Weak<RectTransform> _viewport;
    Bounds _viewBounds;
    Bounds _contentBounds;
    Vec2 _pointerStartLocal{};
    Vec2 _contentStartPosition{};
    Vec2 _velocity{};
    Vec2 _prevPosition{};
    bool _dragging = false;
};

}  // namespace engine
