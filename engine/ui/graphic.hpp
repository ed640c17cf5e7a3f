// Base of everything a canvas draws: a coloured mesh over the element's rectangle. While enabled
// on an active object under a canvas it is drawn in hierarchy order (parents before children,
// later siblings on top) and, with raycastTarget set, takes pointer hits over its rectangle.
//
// The default mesh is the rectangle filled with the colour; subclasses build their own, and a
// subclass whose mesh is empty draws nothing yet still catches the pointer.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/graphic_targets.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component, public IHasColor {
public:
    std::string_view TypeName() const override { return "Graphic"; }

    Color color() const { return _color; }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    // Takes pointer hits (also when fully transparent).
    bool raycastTarget = true;

    // A colour multiplied into the element's own, set by selectables for their press feedback.
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    RectTransform* rectTransform() const;
    // The root canvas above this element (the outermost canvas on it or its parents), or null.
    Canvas* canvas() const;

    // Builds this element's triangles for one draw, in local canvas units.
    virtual void PopulateMesh(UIMesh& mesh, const UIMeshContext& context);
    // Whether a hit at this local point (inside the rectangle) counts.
    virtual bool IsRaycastLocationValid(Vec2 localPoint) const {
        (void)localPoint;
        return true;
    }
    // Whether the drawn mesh should land on whole device pixels (crisp text).
    virtual bool pixelSnap() const { return false; }

    // A hit test of a world point against the rectangle (in its own plane) and the location rule.
    bool ContainsWorldPoint(Vec3 world) const;

private:
    Color _color{1, 1, 1, 1};
    Color _tint{1, 1, 1, 1};
};

}  // namespace engine
