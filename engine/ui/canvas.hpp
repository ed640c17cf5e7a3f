// The root of an interface. A screen-space overlay canvas covers the screen, its units scaled to
// pixels by its CanvasScaler, and draws after the world's cameras: overlay canvases in ascending
// sortingOrder (then the order they were enabled), each element tree in hierarchy order. A
// world-space canvas sits in the world like any object and draws among the sprites, sorted by its
// sorting layer and order like them.
//
// A canvas below another canvas is part of the outer one: only root canvases fit the screen and draw.
// Set renderMode before the canvas is first enabled (templates do): an overlay canvas fits its
// transform to the screen when enabled, and switching to world space later keeps that placement.
// Overlay canvases are registered with the scene renderer like world ones but draw nothing there.
#pragma once

#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class RectTransform;
class Transform;

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas : public Renderer {
public:
    std::string_view TypeName() const override { return "Canvas"; }

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;

    // Canvas units to pixels (1 for world-space canvases).
    float scaleFactor() const { return _scaleFactor; }
    // The canvas's own rectangle transform (every canvas object has one).
    RectTransform* rectTransform() const;
    // No canvas above this one.
    bool isRootCanvas() const;
    // The outermost canvas on `t` or its parents, or null.
    static Canvas* RootCanvasOf(const Transform& t);

    // Fits a root overlay canvas to the screen: size = screen / scale, centred, scaled to pixels.
    void FitToScreen();

    void Awake() override;
    void LateUpdate() override;
    // World-space canvases draw their elements here, at their place among the sprites.
    void Draw(RenderContext& context) override;

protected:
    void OnRendererEnable() override;
    void OnRendererDisable() override;

private:
    friend class CanvasSystem;
    float CurrentScale() const;

    float _scaleFactor = 1;
    int _fittedWidth = -1;
    int _fittedHeight = -1;
    std::uint64_t _serial = 0;  // enabling order, the tie-break between equal sorting orders
    bool _registered = false;
};

// Scales a screen-space canvas from a reference resolution: matching width, height or a blend, or
// expanding (the canvas is at least the reference size both ways: the whole reference rectangle
// always fits on the screen).
class CanvasScaler : public Component {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    std::string_view TypeName() const override { return "CanvasScaler"; }

    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;  // 0: match width, 1: match height, between: logarithmic blend

    float ScaleFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
