#include "engine/render/draw_on_change_device.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// Writes every call it gets as one line, so a test sees what reached the window.
class CallLog : public RenderDevice {
public:
    int width = 100, height = 200;
    std::vector<std::string> calls;

    int outputWidth() const override { return width; }
    int outputHeight() const override { return height; }
    int maxTextureSize() const override { return 4096; }
    void Clear(Color c) override { calls.push_back("clear " + std::to_string(c.r)); }
    void DrawTriangles(const std::shared_ptr<Texture>& texture, BlendMode, const RenderVertex* v, int vertexCount,
                       const int*, int indexCount) override {
        calls.push_back("draw " + (texture ? texture->name : std::string("-")) + " x" + std::to_string(v[0].x) + " n" +
                        std::to_string(vertexCount) + "/" + std::to_string(indexCount));
    }
    void SetClipRect(std::optional<ClipRect> rect) override {
        calls.push_back(rect ? "clip " + std::to_string(rect->width) : "unclip");
    }
    void EndFrame() override { calls.push_back("end"); }
    void Upload(const std::shared_ptr<Texture>& texture) override { calls.push_back("upload " + texture->name); }
    std::shared_ptr<Texture> ReadPixels(std::string&) override {
        calls.push_back("read");
        return std::make_shared<Texture>(width, height);
    }
};

// One scene's frame, drawn the way the renderer and the canvas overlays draw it.
struct Scene {
    Color background{0.25f, 0, 0, 1};
    std::shared_ptr<Texture> picture = std::make_shared<Texture>(4, 4);
    RenderVertex quad[4]{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    int indices[6]{0, 1, 2, 0, 2, 3};
    std::optional<ClipRect> clip;
    BlendMode blend = BlendMode::Alpha;
    bool drawQuad = true;

    Scene() { picture->name = "picture"; }
    void Draw(RenderDevice& device) const {
        device.Clear(background);
        if (clip) device.SetClipRect(clip);
        if (drawQuad) device.DrawTriangles(picture, blend, quad, 4, indices, 6);
        device.EndFrame();
    }
};

struct Rig {
    CallLog window;
    DrawOnChangeDevice shown{window};
    Scene scene;
    bool Frame() {
        window.calls.clear();
        scene.Draw(shown);
        return shown.FinishFrame();
    }
};

TEST(DrawOnChangeDevice, PassesOnTheFirstFrameAndHoldsBackTheSameFrameAgain) {
    Rig rig;
    EXPECT_TRUE(rig.Frame());
    EXPECT_EQ(rig.window.calls, (std::vector<std::string>{"clear 0.250000", "draw picture x0.000000 n4/6", "end", "unclip"}));
    EXPECT_FALSE(rig.Frame());
    EXPECT_TRUE(rig.window.calls.empty());
    EXPECT_FALSE(rig.Frame());
    EXPECT_EQ(rig.shown.framesDrawn(), 1u);
    EXPECT_EQ(rig.shown.framesSkipped(), 2u);
}

TEST(DrawOnChangeDevice, AnyChangeToWhatIsDrawnPassesTheFrameOn) {
    const std::vector<std::pair<const char*, std::function<void(Rig&)>>> changes = {
        {"a vertex moves", [](Rig& r) { r.scene.quad[2].x = 10.5f; }},
        {"a vertex colour", [](Rig& r) { r.scene.quad[0].color.a = 128; }},
        {"texture coordinates", [](Rig& r) { r.scene.quad[1].u = 0.5f; }},
        {"the texture's pixels (Apply)", [](Rig& r) { r.scene.picture->Apply(); }},
        {"another texture", [](Rig& r) { r.scene.picture = std::make_shared<Texture>(4, 4); }},
        {"the blend mode", [](Rig& r) { r.scene.blend = BlendMode::Additive; }},
        {"the clear colour", [](Rig& r) { r.scene.background.g = 0.5f; }},
        {"a clip rectangle", [](Rig& r) { r.scene.clip = ClipRect{0, 0, 5, 5}; }},
        {"a draw is gone", [](Rig& r) { r.scene.drawQuad = false; }},
        {"the window's size", [](Rig& r) { r.window.width = 120; }},
        {"the window lost its pixels", [](Rig& r) { r.shown.Invalidate(); }},
    };
    for (const auto& [what, change] : changes) {
        Rig rig;
        rig.Frame();
        ASSERT_FALSE(rig.Frame()) << what;
        change(rig);
        EXPECT_TRUE(rig.Frame()) << what;
        EXPECT_FALSE(rig.window.calls.empty()) << what;
        // The changed frame is the one compared with from now on.
        EXPECT_FALSE(rig.Frame()) << what;
    }
}

TEST(DrawOnChangeDevice, AHeldFrameDrawsNothingButCopiesItsTexturesAheadAndTheNextFramePassesOn) {
    Rig rig;
    rig.scene.Draw(rig.shown);
    EXPECT_FALSE(rig.shown.HoldFrame());
    EXPECT_EQ(rig.window.calls, (std::vector<std::string>{"upload picture"}));
    EXPECT_EQ(rig.shown.framesHeld(), 1u);
    // Nothing was shown yet: the same frame completed normally goes to the window.
    EXPECT_TRUE(rig.Frame());
    EXPECT_EQ(rig.window.calls, (std::vector<std::string>{"clear 0.250000", "draw picture x0.000000 n4/6", "end", "unclip"}));
    // A held frame is not what the window shows: the frame after it is compared with the shown one.
    rig.scene.quad[0].x = 3;
    rig.scene.Draw(rig.shown);
    rig.shown.HoldFrame();
    EXPECT_TRUE(rig.Frame());
    EXPECT_FALSE(rig.Frame());
}

TEST(DrawOnChangeDevice, ReadingPixelsShowsTheFrameOnScreenWithoutDrawingItTwice) {
    Rig rig;
    rig.Frame();
    rig.Frame();  // held back: the window's buffer no longer holds the picture after presenting
    rig.window.calls.clear();
    std::string error;
    ASSERT_TRUE(rig.shown.ReadPixels(error));
    EXPECT_EQ(rig.window.calls,
              (std::vector<std::string>{"clear 0.250000", "draw picture x0.000000 n4/6", "end", "unclip", "read"}));

    // A screenshot between the scene's draws and the present: the pending draws go to the window
    // once, and only what follows the read is drawn when the frame completes.
    rig.scene.quad[0].x = 1;
    rig.window.calls.clear();
    rig.scene.Draw(rig.shown);
    ASSERT_TRUE(rig.shown.ReadPixels(error));
    rig.shown.Clear(Color{1, 1, 1, 1});
    EXPECT_TRUE(rig.shown.FinishFrame());
    EXPECT_EQ(rig.window.calls, (std::vector<std::string>{"clear 0.250000", "draw picture x1.000000 n4/6", "end", "read",
                                                          "clear 1.000000", "unclip"}));
}

}  // namespace
}  // namespace engine
