// A world drawn headless into a software-rendered surface, for tests that check pixel colours.
// 400x400 pixels, camera 4 units tall: 100 pixels per world unit, world (0, 0) at the centre.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"

namespace engine::testing {

// Builds a small world with a camera, draws it into an offscreen target and reads colours back by
// world position. A test adds sprites with Add(), calls Frame() to step the world and capture the
// picture, then compares At() with an expected colour through ColorNear(). Frame() has to come
// before At(), which reads the stored picture. The helpers above the class supply sprites from
// test files or in one flat colour.
inline std::string SpritePath(const std::string& file) { return std::string(ROOMLOCK_TEST_DATA) + "/sprites/" + file; }

// A failed load is recorded as a test failure but still returns null, so callers that dereference
// the sprite need their own ASSERT.
inline std::shared_ptr<Sprite> LoadTestSprite(const std::string& file, const SpriteSettings& settings = {}) {
    std::string error;
    auto sprite = LoadSprite(SpritePath(file), settings, error);
    EXPECT_TRUE(sprite) << error;
    return sprite;
}

// A square of one colour, `pixels` design pixels wide.
inline std::shared_ptr<Sprite> SolidSprite(Color color, int pixels = 40) {
    auto texture = std::make_shared<Texture>(pixels, pixels);
    texture->Fill(color);
    return Sprite::FromTexture(texture, {.filterMode = FilterMode::Point});
}

inline constexpr Color32 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, YELLOW{255, 255, 0, 255},
    CYAN{0, 255, 255, 255}, MAGENTA{255, 0, 255, 255}, WHITE{255, 255, 255, 255}, BACKGROUND{26, 26, 26, 255};

// Compares red, green and blue separately and ignores alpha. The tolerance is inclusive: against
// 26, a value of 30 passes and 31 fails.
inline ::testing::AssertionResult ColorNear(Color32 got, Color32 want, int tolerance = 4) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                             << "), want (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b)
                                             << ")";
    return ::testing::AssertionSuccess();
}

class OffscreenScene {
public:
    explicit OffscreenScene(int width = 400, int height = 400, float orthographicSize = 2) {
        std::string error;
        target = SdlOffscreenTarget::Create(width, height, error);
        EXPECT_TRUE(target) << error;
        // The screen must have the target's size, since At() uses the camera's screen coordinates
        // as pixel positions in the picture.
        world.GetSystem<Screen>().SetSize(width, height);
        world.GetSystem<SceneRenderer>().SetDevice(&target->device());
        GameObject& go = world.CreateObject("Main Camera");
        go.transform().SetPosition({0, 0, -10});
        camera = &go.AddComponent<Camera>();
        // This is half the visible height: 2 gives 4 units over 400 pixels, or 100 pixels per
        // unit.
        camera->orthographicSize = orthographicSize;
        camera->backgroundColor = BACKGROUND.ToColor();
    }
    // `target` is declared after `world` and so is destroyed first; clearing the device keeps the
    // renderer from holding a pointer to a dead one.
    ~OffscreenScene() { world.GetSystem<SceneRenderer>().SetDevice(nullptr); }

    SpriteRenderer& Add(const std::string& name, std::shared_ptr<Sprite> sprite, Vec3 position, Transform* parent = nullptr) {
        GameObject& go = world.CreateObject(name, parent);
        go.transform().SetPosition(position);
        SpriteRenderer& r = go.AddComponent<SpriteRenderer>();
        r.SetSprite(std::move(sprite));
        return r;
    }

    // Runs one frame (its Draw phase renders) and keeps the picture.
    const Texture& Frame() {
        world.Step(1.0f / 60.0f);
        std::string error;
        // Replaces the previous picture, so a reference from an earlier Frame() should not be used
        // after this.
        frame = target->ReadPixels(error);
        EXPECT_TRUE(frame) << error;
        return *frame;
    }

    // The last frame's pixel under a world point.
    Color32 At(Vec2 worldPoint) const {
        // Uses the camera as it is now, so after moving it call Frame() again first. With the
        // default setup (0.5, -0.5) maps to pixel (250, 150), y counting from the bottom.
        Vec3 s = camera->WorldToScreenPoint({worldPoint, 0});
        return frame->GetPixel32(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)));
    }

    World world;
    std::unique_ptr<SdlOffscreenTarget> target;
    Camera* camera = nullptr;
    std::shared_ptr<Texture> frame;
};

}  // namespace engine::testing
