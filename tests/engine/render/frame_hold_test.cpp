// Free play in a window: every picture is rasterised on the worker, and a frame that would show a
// hole where a picture is still on its way is held back until the picture is in.
#include "engine/render/frame_hold.hpp"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "../ui/ui_render_support.hpp"
#include "engine/ui/image.hpp"

namespace engine {
namespace {

// A document that rasterises (on whichever thread) only once it is let go, in one flat colour.
struct GatedImage : VectorImage {
    mutable std::atomic<int> calls{0};
    mutable std::atomic<bool> onMainThread{false};
    std::atomic<bool> go{false};
    bool fails = false;
    std::thread::id main = std::this_thread::get_id();

    float width() const override { return 40; }
    float height() const override { return 40; }
    std::shared_ptr<Texture> Rasterize(int width, std::string& error) const override {
        ++calls;
        if (std::this_thread::get_id() == main) onMainThread = true;
        while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (fails) {
            error = "broken document";
            return nullptr;
        }
        auto texture = std::make_shared<Texture>(width, width);
        texture->Fill({1, 0, 0, 1});
        return texture;
    }
};

// Runs frames until `done` or about two seconds have passed.
template <typename Step, typename Done>
bool FramesUntil(Step step, Done done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

struct PictureCanvas : ui_test::RenderedCanvas {
    RasterWorker& rasters = world.GetSystem<RasterWorker>();
    std::shared_ptr<GatedImage> document = std::make_shared<GatedImage>();
    Image& image = BoxWith<Image>("Picture", 10, 10, 50, 50);
    PictureCanvas() : RenderedCanvas(100, 100) { image.SetSprite(Sprite::FromVector(document)); }
};

TEST(FrameHold, InFreePlayInterfacePicturesComeFromTheWorkerAndNoFrameShowsTheirHole) {
    PictureCanvas scene;
    scene.rasters.enabled = true;
    scene.rasters.deferAll = true;
    ASSERT_EQ(scene.rasters.deferral(), &scene.rasters);  // no Defer() needed

    // The first frame asks the worker and draws no picture: it is not fit to show.
    scene.Step();
    EXPECT_EQ(scene.rasters.outstanding(), 1u);
    EXPECT_TRUE(scene.rasters.waitingForBlank());
    // Drawn again meanwhile: still one request.
    scene.Step();
    EXPECT_EQ(scene.rasters.outstanding(), 1u);

    scene.document->go = true;
    ASSERT_TRUE(FramesUntil([&] { scene.Step(); }, [&] { return !scene.rasters.waitingForBlank(); }));
    EXPECT_FALSE(scene.document->onMainThread);
    EXPECT_EQ(scene.document->calls, 1);
    auto frame = scene.Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(ui_test::PixelNear(*frame, 30, 30, {255, 0, 0, 255}));
}

TEST(FrameHold, AFrameWaitingForAPictureKeepsTheOneShownUntilItIsInOrTheLimitIsReached) {
    struct Window : RenderDevice {
        int draws = 0;
        int outputWidth() const override { return 100; }
        int outputHeight() const override { return 100; }
        int maxTextureSize() const override { return 4096; }
        void Clear(Color) override {}
        void DrawTriangles(const std::shared_ptr<Texture>&, BlendMode, const RenderVertex*, int, const int*, int) override {
            ++draws;
        }
        void SetClipRect(std::optional<ClipRect>) override {}
        void EndFrame() override {}
        std::shared_ptr<Texture> ReadPixels(std::string&) override { return nullptr; }
    };
    PictureCanvas scene;
    Window window;
    DrawOnChangeDevice shown(window);
    scene.world.GetSystem<SceneRenderer>().SetDevice(&shown);
    scene.rasters.enabled = true;
    scene.rasters.deferAll = true;
    FrameHold hold;
    double now = 0;
    auto frame = [&] {
        scene.Step();
        return hold.Finish(shown, scene.rasters, now);
    };

    // Nothing reaches the window while the picture is out, and the limit lets a frame through.
    EXPECT_FALSE(frame());
    now = FrameHold::MAX_SECONDS / 2;
    EXPECT_FALSE(frame());
    EXPECT_TRUE(hold.holding());
    EXPECT_EQ(shown.framesHeld(), 2u);
    EXPECT_EQ(shown.framesDrawn(), 0u);
    now = FrameHold::MAX_SECONDS;
    EXPECT_TRUE(frame());
    EXPECT_EQ(window.draws, 0);  // the image has nothing to draw yet

    // The frame on which it is in shows it, and a still frame after that is skipped as before.
    scene.document->go = true;
    bool shownWithPicture = false;
    ASSERT_TRUE(FramesUntil([&] { shownWithPicture = frame(); }, [&] { return !scene.rasters.waitingForBlank(); }));
    EXPECT_TRUE(shownWithPicture);
    EXPECT_FALSE(hold.holding());
    EXPECT_GT(window.draws, 0);
    EXPECT_FALSE(frame());
    scene.world.GetSystem<SceneRenderer>().SetDevice(nullptr);
}

TEST(FrameHold, ABrokenPictureIsAskedForOnceAndHoldsNoFrameAfterwards) {
    PictureCanvas scene;
    scene.rasters.enabled = true;
    scene.rasters.deferAll = true;
    scene.document->fails = true;
    scene.document->go = true;
    ASSERT_TRUE(FramesUntil([&] { scene.Step(); },
                            [&] { return scene.document->calls > 0 && !scene.rasters.waitingForBlank(); }));
    scene.Step(10);
    EXPECT_EQ(scene.document->calls, 1);
    EXPECT_FALSE(scene.rasters.waitingForBlank());
}

TEST(FrameHold, WithoutFreePlayInterfacePicturesAreRasterisedOnTheSpot) {
    // Headless runs (worker off) and a worker used only behind the gates leave the interface as it was.
    for (bool enabled : {false, true}) {
        PictureCanvas scene;
        scene.rasters.enabled = enabled;
        scene.document->go = true;
        auto frame = scene.Frame();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(scene.document->onMainThread) << enabled;
        EXPECT_EQ(scene.rasters.outstanding(), 0u) << enabled;
        EXPECT_TRUE(ui_test::PixelNear(*frame, 30, 30, {255, 0, 0, 255})) << enabled;
    }
}

}  // namespace
}  // namespace engine
