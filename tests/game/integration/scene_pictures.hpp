// Pictures of the booted scene for a look by eye: the next frame drawn headless with the software
// renderer into an offscreen target, read back for pixel checks, and saved as a PNG into
// $ROOMLOCK_PICTURE_DIR when set, else the test's temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"

namespace scene_test {

inline std::filesystem::path PictureDir() {
    const char* dir = std::getenv("ROOMLOCK_PICTURE_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

// Steps `world` one frame drawing into `target`, and returns what was drawn (null, with a test
// failure, when it cannot be read). Saved as `file` under PictureDir() when a name is given.
template <class StepFrame>
std::shared_ptr<engine::Texture> DrawPicture(engine::World& world, engine::SdlOffscreenTarget& target,
                                             StepFrame&& stepFrame, const std::string& file = {}) {
    auto& renderer = world.GetSystem<engine::SceneRenderer>();
    renderer.SetDevice(&target.device());
    stepFrame();
    renderer.SetDevice(nullptr);
    std::string error;
    auto pixels = target.ReadPixels(error);
    EXPECT_TRUE(pixels) << error;
    if (!file.empty()) {
        EXPECT_TRUE(target.SavePng((PictureDir() / file).string(), error)) << error;
    }
    return pixels;
}

}  // namespace scene_test
