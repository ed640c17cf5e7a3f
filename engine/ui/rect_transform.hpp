// Placement of interface elements: a rectangle laid out against the parent's rectangle by anchors,
// a pivot, an anchored position and a size delta. Units are canvas units (the canvas scales them
// to pixels). The pivot's local position follows from the layout and is kept in the transform's
// local position, so moving the transform moves the anchored position with it.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class RectTransform : public Transform {
public:
    std::string_view TypeName() const override { return "RectTransform"; }

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    // Changing the pivot keeps the anchored position; the rectangle moves around the new pivot.
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Edges relative to the anchors: offsetMin is the lower-left corner, offsetMax the upper-right.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().Size(); }
    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 corners[4]) const;
    // True when the world point lies inside the rectangle (in the rectangle's own plane).
    bool ContainsWorldPoint(Vec3 world) const;

    // Recomputes the local position and the rectangle from the parent's rectangle, then the children's.
    void ApplyLayout();

protected:
    void OnTransformChanged() override;

private:
    Rect ParentRect() const;
    Vec2 AnchorReference(const Rect& parent) const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{100, 100};
    Vec3 _laidOutLocal{};
    bool _applying = false;
};

}  // namespace engine
