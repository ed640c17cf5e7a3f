#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    return std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode != CanvasRenderMode::ScreenSpaceOverlay) {
        _scaleFactor = 1;
        return;
    }
    const Screen& screen = world().GetSystem<Screen>();
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    _scaleFactor = scaler ? scaler->ScaleFor(w, h) : 1.0f;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / _scaleFactor, h / _scaleFactor});
    rt->SetLocalScale({_scaleFactor, _scaleFactor, 1});
    rt->SetLocalPosition({w * 0.5f, h * 0.5f, 0});
    rt->ApplyLayout();
    _fittedWidth = screen.width;
    _fittedHeight = screen.height;
}

void Canvas::Awake() { FitToScreen(); }

void Canvas::LateUpdate() {
    if (renderMode != CanvasRenderMode::ScreenSpaceOverlay) return;
    const Screen& screen = world().GetSystem<Screen>();
    if (screen.width != _fittedWidth || screen.height != _fittedHeight) FitToScreen();
}

}  // namespace engine
