// Writable textures: pixels set and read back in both formats, drawn through a device after
// Apply, and written to PNG and read again.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "offscreen_scene.hpp"

using namespace engine;
using namespace engine::testing;

namespace {

// 8-bit channel as a 4-bit texture keeps it: the nearest of the 16 steps, widened by repeating the nibble.
std::uint8_t Quantised4(std::uint8_t v) { return static_cast<std::uint8_t>(((v * 15 + 127) / 255) * 17); }
Color32 Quantised4(Color32 c) { return {Quantised4(c.r), Quantised4(c.g), Quantised4(c.b), Quantised4(c.a)}; }

const Color32 SAMPLES[] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {17, 34, 51, 68}, {8, 9, 247, 246},
                           {127, 128, 129, 0}, {255, 255, 255, 255}, {1, 2, 3, 4}, {200, 100, 50, 25}};

TEST(TextureTest, PixelsRoundTripInBothFormats) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGBA4444}) {
        Texture t(4, 2, format);
        EXPECT_EQ(t.bytesPerPixel(), format == TextureFormat::RGBA32 ? 4 : 2);
        for (int i = 0; i < 8; ++i) t.SetPixel32(i % 4, i / 4, SAMPLES[i]);
        for (int i = 0; i < 8; ++i) {
            Color32 want = format == TextureFormat::RGBA32 ? SAMPLES[i] : Quantised4(SAMPLES[i]);
            EXPECT_EQ(t.GetPixel32(i % 4, i / 4), want) << "pixel " << i;
        }
        // Outside the texture: reads clear, writes ignored.
        t.SetPixel32(4, 0, {9, 9, 9, 9});
        t.SetPixel32(-1, 0, {9, 9, 9, 9});
        EXPECT_EQ(t.GetPixel32(4, 0), (Color32{}));
        EXPECT_EQ(t.GetPixel32(0, 2), (Color32{}));
    }
    // Rows are stored top first: pixel (0, 0) is the bottom-left, in the last row of memory.
    Texture t(2, 2, TextureFormat::RGBA4444);
    t.SetPixel32(0, 0, {255, 0, 0, 255});
    std::uint16_t packed;
    std::memcpy(&packed, t.data() + t.pitch(), 2);
    EXPECT_EQ(packed, 0xF00F);
    // Converting widens 4-bit pixels exactly and narrows 8-bit ones to the nearest step.
    EXPECT_EQ(t.Converted(TextureFormat::RGBA32)->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    Texture wide(1, 1);
    wide.SetPixel32(0, 0, {17, 34, 51, 68});
    EXPECT_EQ(wide.Converted(TextureFormat::RGBA4444)->GetPixel32(0, 0), (Color32{17, 34, 51, 68}));
}

TEST(TextureTest, Texture4444DrawsAfterApplyAndSavesAsPng) {
    OffscreenScene s(80, 80, 0.4f);  // 100 px per unit
    auto texture = std::make_shared<Texture>(4, 2, TextureFormat::RGBA4444);
    texture->filterMode = FilterMode::Point;
    const Color32 opaque[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {17, 34, 51, 255}, {8, 9, 247, 255},
                              {127, 128, 129, 255}, {255, 255, 255, 255}, {1, 2, 3, 255}, {200, 100, 50, 255}};
    for (int i = 0; i < 8; ++i) texture->SetPixel32(i % 4, i / 4, opaque[i]);
    texture->Apply();
    // 4x2 texels at 10 px each: the sprite covers pixels 20..60 x 30..50.
    auto sprite = Sprite::FromTexture(texture, {.pixelsPerUnit = 10, .filterMode = FilterMode::Point});
    s.Add("tex", sprite, {0, 0});
    s.Frame();
    auto texelOnScreen = [&](int i) { return s.frame->GetPixel32(25 + 10 * (i % 4), 35 + 10 * (i / 4)); };
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(ColorNear(texelOnScreen(i), Quantised4(opaque[i]), 0)) << "texel " << i;

    // Changes reach the device only once applied.
    texture->SetPixel32(0, 0, {0, 0, 255, 255});
    s.Frame();
    EXPECT_TRUE(ColorNear(texelOnScreen(0), RED, 0));
    texture->Apply();
    s.Frame();
    EXPECT_TRUE(ColorNear(texelOnScreen(0), BLUE, 0));

    auto path = std::filesystem::temp_directory_path() / ("roomlock_4444_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(SavePng(*texture, path.string(), error)) << error;
    auto loaded = LoadTexture(path.string(), error);
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << error;
    ASSERT_EQ(loaded->width(), 4);
    ASSERT_EQ(loaded->height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(loaded->GetPixel32(x, y), texture->GetPixel32(x, y)) << x << "," << y;
}

TEST(TextureTest, DeviceCopiesGoWithTheirTextures) {
    OffscreenScene s(40, 40, 0.2f);
    SpriteRenderer& r = s.Add("a", SolidSprite(RED.ToColor(), 10), {0, 0});
    s.Frame();
    size_t before = s.target->device().cachedTextureCount();
    EXPECT_GE(before, 1u);
    r.SetSprite(SolidSprite(GREEN.ToColor(), 10));  // the red texture is gone now
    s.Frame();
    EXPECT_EQ(s.target->device().cachedTextureCount(), before);
    EXPECT_TRUE(ColorNear(s.frame->GetPixel32(20, 20), GREEN));
}

}  // namespace
