// An interface world drawn into an offscreen surface of the screen's size, for tests that check pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/scene_renderer.hpp"
#include "ui_test_support.hpp"

namespace ui_test {

class RenderedCanvas : public CanvasWorld {
public:
    RenderedCanvas(int width = 200, int height = 150) : CanvasWorld(width, height) {
        std::string error;
        target = engine::SdlOffscreenTarget::Create(width, height, error);
        if (!target) ADD_FAILURE() << error;
        else world.GetSystem<engine::SceneRenderer>().SetDevice(&target->device());
    }
    ~RenderedCanvas() { world.GetSystem<engine::SceneRenderer>().SetDevice(nullptr); }

    // Runs one frame and reads what it drew.
    std::shared_ptr<engine::Texture> Frame() {
        Step();
        if (!target) return nullptr;
        std::string error;
        auto frame = target->ReadPixels(error);
        if (!frame) ADD_FAILURE() << error;
        return frame;
    }

    std::unique_ptr<engine::SdlOffscreenTarget> target;
};

// Channels within `tolerance` of the expected 8-bit values (alpha is not compared).
inline ::testing::AssertionResult PixelNear(const engine::Texture& frame, int x, int y, engine::Color32 expected,
                                            int tolerance = 3) {
    engine::Color32 c = frame.GetPixel32(x, y);
    auto near = [&](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (near(c.r, expected.r) && near(c.g, expected.g) && near(c.b, expected.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(c.r) << "," << int(c.g) << ","
                                         << int(c.b) << ", expected " << int(expected.r) << "," << int(expected.g)
                                         << "," << int(expected.b);
}

}  // namespace ui_test
