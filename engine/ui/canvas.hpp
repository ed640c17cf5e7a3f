// The root of an interface: a screen-space canvas covers the screen, its units scaled to pixels by
// its CanvasScaler; a world-space canvas sits in the world like any object.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas : public Component {
public:
    std::string_view TypeName() const override { return "Canvas"; }

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;  // overlay canvases draw and take hits in ascending order; higher is on top

    // Canvas units to pixels (1 for world-space canvases).
    float scaleFactor() const { return _scaleFactor; }
    // The canvas's own rectangle transform (every canvas object has one).
    RectTransform* rectTransform() const;

    // Fits a screen-space canvas to the screen: size = screen / scale, centred, scaled to pixels.
    void FitToScreen();

    void Awake() override;
    void LateUpdate() override;

private:
    float _scaleFactor = 1;
    int _fittedWidth = -1;
    int _fittedHeight = -1;
};

// Scales a screen-space canvas from a reference resolution, matching width, height or a blend.
class CanvasScaler : public Component {
public:
    std::string_view TypeName() const override { return "CanvasScaler"; }

    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;  // 0: match width, 1: match height, between: logarithmic blend

    float ScaleFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
