// A world with one overlay canvas for interface tests, and helpers that place elements on it.
// The screen is `width` x `height` pixels and the canvas scale is 1 unless a test changes them,
// so canvas units are screen pixels (origin at the bottom left).
#pragma once

#include <memory>
#include <string>

#include "engine/input/input_system.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_object.hpp"

namespace ui_test {

class CanvasWorld {
public:
    explicit CanvasWorld(int width = 400, int height = 300) {
        world.GetSystem<engine::Screen>().SetSize(width, height);
        engine::GameObject& go = engine::CreateUIObject(world, "Canvas");
        canvas = &go.AddComponent<engine::Canvas>();
        root = canvas->rectTransform();
    }

    // An element whose rectangle spans x0..x1, y0..y1 of its parent's rectangle, measured from the
    // parent's bottom-left corner (on the canvas: screen pixels).
    engine::RectTransform& Box(const std::string& name, float x0, float y0, float x1, float y1,
                               engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine::CreateUIObject(world, name, parent ? parent : root);
        auto& rt = *engine::RectTransformOf(go);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({x1 - x0, y1 - y0});
        rt.SetAnchoredPosition({x0, y0});
        return rt;
    }
    template <class T>
    T& BoxWith(const std::string& name, float x0, float y0, float x1, float y1, engine::Transform* parent = nullptr) {
        return Box(name, x0, y0, x1, y1, parent).gameObject().AddComponent<T>();
    }

    engine::InputSystem& input() { return world.GetSystem<engine::InputSystem>(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
    }
    void Tap(engine::Vec2 p) {
        input().InjectPointerDown(p);
        input().InjectPointerUp(p);
        Step();
    }

    engine::World world;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* root = nullptr;
};

}  // namespace ui_test
