/*
 * Sizes a root overlay canvas to the screen and links canvases to the system that draws them.
 * FitToScreen runs on waking and on enabling, and LateUpdate repeats it when the screen size or
 * the wanted scale differs from what was last applied. Nested and world-space canvases keep a
 * scale of 1. A world-space root canvas draws itself through a CanvasDrawer when its turn comes,
 * while overlay ones return from Draw at once.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_drawer.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

// The blend runs on logarithms so that doubling one axis and halving the other cancel out at 0.5.
// With a 1080 x 1920 reference and a 1080 x 3840 screen, logW is 0 and logH is 1, so a match of
// 0.5 gives 2^0.5, about 1.41. A size that is not positive gives 1, which keeps the division and
// the logarithm defined.
float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(screenWidth / referenceResolution.x, screenHeight / referenceResolution.y);
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    return std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvasOf(const Transform& from) {
    Canvas* found = nullptr;
    // The walk starts at `from` itself and does not stop at the first canvas: later finds replace
    // earlier ones, so the outermost wins.
    for (const Transform* t = &from; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

float Canvas::CurrentScale() const {
    const Screen& screen = world().GetSystem<Screen>();
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(static_cast<float>(screen.width), static_cast<float>(screen.height)) : 1.0f;
}

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode != CanvasRenderMode::ScreenSpaceOverlay || !isRootCanvas()) {
        _scaleFactor = 1;
        return;
    }
    const Screen& screen = world().GetSystem<Screen>();
    float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    _scaleFactor = CurrentScale();
    // Written as a negated test so that NaN is caught too; the size below is divided by this
    // value.
    if (!(_scaleFactor > 0) || !std::isfinite(_scaleFactor)) _scaleFactor = 1;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // With both anchors at one point the size delta is the size itself. A 1080 x 1920 screen at
    // scale 2 gives 540 x 960 units, which the local scale turns back into 1080 x 1920 pixels.
    rt->SetSizeDelta({w / _scaleFactor, h / _scaleFactor});
    rt->SetLocalScale({_scaleFactor, _scaleFactor, 1});
    rt->SetLocalPosition({w * 0.5f, h * 0.5f, 0});
    rt->ApplyLayout();
    _fittedWidth = screen.width;
    _fittedHeight = screen.height;
}

void Canvas::Awake() { FitToScreen(); }

void Canvas::LateUpdate() {
    if (renderMode != CanvasRenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    const Screen& screen = world().GetSystem<Screen>();
    // Comparing the scale as well picks up changes to the scaler's settings while the screen stays
    // the same.
    if (screen.width != _fittedWidth || screen.height != _fittedHeight || CurrentScale() != _scaleFactor) FitToScreen();
}

void Canvas::Draw(RenderContext& context) {
    if (renderMode != CanvasRenderMode::WorldSpace || !isRootCanvas()) return;
    CanvasDrawer drawer(context.device, context.batcher, context.worldToDevice, context.width, context.height);
    drawer.rasters = context.rasters;
    drawer.Draw(*this);
}

void Canvas::OnRendererEnable() {
    world().GetSystem<CanvasSystem>().Register(*this);
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) FitToScreen();
}

void Canvas::OnRendererDisable() {
    // FindSystem may return null, and then there is no list to leave.
    if (CanvasSystem* system = world().FindSystem<CanvasSystem>()) system->Unregister(*this);
}

}  // namespace engine
