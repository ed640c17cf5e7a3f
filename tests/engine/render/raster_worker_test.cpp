#include "engine/render/raster_worker.hpp"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace engine {
namespace {

// A document that records which thread rasterises it and how often.
struct CountingImage : VectorImage {
    mutable std::atomic<int> calls{0};
    mutable std::atomic<bool> onMainThread{false};
    std::thread::id main = std::this_thread::get_id();
    bool fails = false;

    float width() const override { return 100; }
    float height() const override { return 50; }
    std::shared_ptr<Texture> Rasterize(int width, std::string& error) const override {
        ++calls;
        if (std::this_thread::get_id() == main) onMainThread = true;
        if (fails) {
            error = "broken document";
            return nullptr;
        }
        return std::make_shared<Texture>(width, width / 2);
    }
};

TEST(RasterWorker, MissesWhileDeferringAreRasterisedOffTheMainThreadAndKeptByTheirSprite) {
    World world;
    RasterWorker& worker = world.GetSystem<RasterWorker>();
    worker.enabled = true;
    auto image = std::make_shared<CountingImage>();
    auto sprite = Sprite::FromVector(image);

    worker.Defer();
    // Drawn twice before the picture is back: one request, nothing drawn meanwhile.
    EXPECT_EQ(sprite->TextureForScale(0.5f, 4096, &worker), nullptr);
    EXPECT_EQ(sprite->TextureForScale(0.5f, 4096, &worker), nullptr);
    EXPECT_EQ(worker.outstanding(), 1u);
    worker.Finish();
    EXPECT_FALSE(worker.deferring());
    EXPECT_EQ(worker.outstanding(), 0u);

    std::shared_ptr<Texture> raster = sprite->TextureForScale(0.5f);
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->width(), 50);
    EXPECT_EQ(image->calls, 1);
    EXPECT_FALSE(image->onMainThread);

    // Another size while deferring draws the nearest one kept until its own is in.
    worker.Defer();
    EXPECT_EQ(sprite->TextureForScale(0.6f, 4096, &worker), raster);
    worker.Finish();
    EXPECT_EQ(sprite->TextureForScale(0.6f)->width(), 60);
    EXPECT_EQ(image->calls, 2);
}

TEST(RasterWorker, OffItChangesNothingAndFailuresAndGoneSpritesAreHandled) {
    World world;
    RasterWorker& worker = world.GetSystem<RasterWorker>();
    auto image = std::make_shared<CountingImage>();
    auto sprite = Sprite::FromVector(image);
    // Not enabled (headless): no deferring, the scene renderer passes no deferral.
    worker.Defer();
    EXPECT_FALSE(worker.deferring());
    worker.Finish();

    worker.enabled = true;
    worker.Defer();
    // A sprite dropped before its picture is back: the picture is dropped with it.
    auto gone = Sprite::FromVector(std::make_shared<CountingImage>());
    gone->TextureForScale(1.0f, 4096, &worker);
    gone.reset();
    // A broken document: asked once more later, on the spot, and not kept.
    auto broken = std::make_shared<CountingImage>();
    broken->fails = true;
    auto brokenSprite = Sprite::FromVector(broken);
    brokenSprite->TextureForScale(1.0f, 4096, &worker);
    worker.Finish();
    EXPECT_EQ(worker.outstanding(), 0u);
    EXPECT_EQ(brokenSprite->cachedRasterCount(), 0u);
    EXPECT_EQ(brokenSprite->TextureForScale(1.0f), nullptr);
    EXPECT_EQ(broken->calls, 2);
}

TEST(RasterWorker, ADeferralNobodyFinishesEndsOnAFixedFrame) {
    World world;
    RasterWorker& worker = world.GetSystem<RasterWorker>();
    worker.enabled = true;
    auto sprite = Sprite::FromVector(std::make_shared<CountingImage>());
    worker.Defer();
    sprite->TextureForScale(1.0f, 4096, &worker);
    for (int i = 0; i < RasterWorker::MAX_DEFERRED_FRAMES; ++i) world.Step(1.0f / 60.0f);
    EXPECT_TRUE(worker.deferring());
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(worker.deferring());
    EXPECT_EQ(worker.outstanding(), 0u);
    EXPECT_EQ(sprite->cachedRasterCount(), 1u);
}

}  // namespace
}  // namespace engine
