// Sizes its own rectangle to the preferred size of the layout element on the same object (a
// layout group's content, a label's text), per axis; the scroll view's content uses it to grow
// with its items. The rectangle grows around its pivot.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/layout_controller.hpp"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    std::string_view TypeName() const override { return "ContentSizeFitter"; }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    bool UpdateLayout() override;
    void SetLayoutDirty() override { _signature.Clear(); }
    void OnEnable() override { SetLayoutDirty(); }

private:
    LayoutSignature _signature;
};

}  // namespace engine
