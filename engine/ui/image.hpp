// A sprite on the interface, or a plain colour when it has none.
//  - Simple: the sprite stretched over the rectangle (or, with preserveAspect, the largest
//    rectangle of the sprite's shape inside it, placed by the pivot).
//  - Sliced: nine-slice by the sprite's borders at 1 canvas unit per design pixel: corners keep
//    their size, edges and centre stretch (the centre only with fillCenter). Without borders it
//    draws as Simple.
//  - Filled: part of the Simple picture, fillAmount (0..1) of it: Horizontal and Vertical fills
//    grow from an edge; Radial fills sweep about a corner (90), an edge's middle (180) or the
//    centre (360) from fillOrigin, clockwise or not.
#pragma once

#include <memory>

#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_controller.hpp"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values for each fill method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::string_view TypeName() const override { return "Image"; }

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    Type type = Type::Simple;
    bool preserveAspect = false;  // Simple and Filled
    bool fillCenter = true;       // Sliced
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;         // clamped to 0..1
    int fillOrigin = 0;           // one of the Origin* values of fillMethod
    bool fillClockwise = true;

    bool hasBorder() const;
    // Sizes the rectangle to the sprite at 1 canvas unit per design pixel (whatever the anchors).
    void SetNativeSize();
    // The rectangle the picture covers in local units (preserveAspect applied).
    Rect DrawRect() const;

    void PopulateMesh(UIMesh& mesh, const UIMeshContext& context) override;

    // The sprite's design size.
    float preferredWidth() override;
    float preferredHeight() override;

    // The scale a vector sprite is rasterised at when `needed` device pixels per design pixel
    // are wanted: rounded up to a quarter power of two, so animated sizes reuse a few rasters.
    static float RasterScaleFor(float needed);

private:
    void AddSimple(UIMesh& mesh, Rect r) const;
    void AddSliced(UIMesh& mesh, Rect r) const;
    void AddFilled(UIMesh& mesh, Rect r) const;

    std::shared_ptr<Sprite> _sprite;
};

}  // namespace engine
