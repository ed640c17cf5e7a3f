// Keeps its rectangle at a width-to-height ratio:
//  - WidthControlsHeight: the height follows the width; HeightControlsWidth: the other way;
//  - FitInParent: the largest rectangle of that ratio inside the parent;
//  - EnvelopeParent: the smallest rectangle of that ratio that covers the parent.
// The two parent modes stretch the anchors over the parent and clear the anchored position, so the
// pivot places the rectangle: the default centre pivot centres it on the parent.
// With `envelopeCanvas`, EnvelopeParent covers the root canvas rather than the parent (still centred
// on the parent): a background behind content kept to a centred stage still fills the screen.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/layout_controller.hpp"

namespace engine {

class AspectRatioFitter : public Component, public ILayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    std::string_view TypeName() const override { return "AspectRatioFitter"; }

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;  // width / height; not positive counts as 1
    bool envelopeCanvas = false;

    bool UpdateLayout() override;
    void SetLayoutDirty() override { _signature.Clear(); }
    void OnEnable() override { SetLayoutDirty(); }

private:
    void Sign(LayoutSignature& s) const;
    LayoutSignature _signature;
};

}  // namespace engine
