/*
 * Resizes a rectangle so that its width and height keep a set ratio, redoing the work when
 * something it depends on has changed. Sign records the mode, the ratio, the rectangle's own size
 * and the sizes of the parent and the covered area. UpdateLayout compares a new record with the
 * stored one, applies the mode if they differ, then stores a record of the result. SetLayoutDirty
 * empties the stored record, which forces the next pass to run.
 */
#include "engine/ui/aspect_ratio_fitter.hpp"

#include <cmath>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {
Rect ParentRectOf(const RectTransform& rt) {
    if (auto* p = dynamic_cast<const RectTransform*>(rt.parent())) return p->rect();
    return {};
}
// What EnvelopeParent covers: the parent, or the root canvas when asked (the parent without one).
Rect CoveredRectOf(const RectTransform& rt, bool canvas) {
    if (canvas)
        if (Canvas* root = Canvas::RootCanvasOf(rt))
            if (RectTransform* crt = root->rectTransform()) return crt->rect();
    return ParentRectOf(rt);
}
}  // namespace

void AspectRatioFitter::Sign(LayoutSignature& s) const {
    s.Clear();
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    s.Add(static_cast<float>(aspectMode));
    s.Add(aspectRatio);
    Vec2 size = rt->size();
    Rect parent = ParentRectOf(*rt);
    Rect covered = CoveredRectOf(*rt, envelopeCanvas);
    for (float v : {size.x, size.y, parent.width, parent.height, covered.width, covered.height}) s.Add(v);
}

bool AspectRatioFitter::UpdateLayout() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt || aspectMode == AspectMode::None) return false;
    LayoutSignature now;
    Sign(now);
    // An empty stored signature means dirty, so it must not count as a match.
    if (!_signature.values.empty() && now == _signature) return false;

    const float ratio = aspectRatio > 0 && std::isfinite(aspectRatio) ? aspectRatio : 1.0f;
    Vec2 size = rt->size();
    switch (aspectMode) {
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(1, size.x / ratio);
            break;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(0, size.y * ratio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            Rect parent = ParentRectOf(*rt);
            Rect basis = aspectMode == AspectMode::EnvelopeParent ? CoveredRectOf(*rt, envelopeCanvas) : parent;
            Vec2 want{basis.width, basis.width / ratio};
            // For a 200 x 100 basis and ratio 1, `want` starts as 200 x 200 and parentWider is
            // true: fitting switches to 100 x 100, enveloping keeps 200 x 200. The height test
            // guards the division.
            bool parentWider = basis.height > 0 && basis.width / basis.height > ratio;
            // Fitting in a wider parent is limited by its height; enveloping it, by its width.
            if (parentWider == (aspectMode == AspectMode::FitInParent)) want = {basis.height * ratio, basis.height};
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetAnchoredPosition({0, 0});
            // The anchors span the parent, so the delta is measured from the parent even when
            // `basis` is the root canvas.
            rt->SetSizeDelta({want.x - parent.width, want.y - parent.height});
            break;
        }
        case AspectMode::None:
            break;
    }
    // Signed again after the change because the rectangle's own size is part of the signature;
    // keeping `now` would make the next pass see this resize as new input.
    Sign(_signature);
    return true;
}

}  // namespace engine
