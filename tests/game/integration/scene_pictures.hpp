// Where test pictures for a look by eye are saved: $ROOMLOCK_PICTURE_DIR when set, else the test's
// temporary folder. BootedScene::Picture draws the booted scene's next frame into it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace scene_test {

inline std::filesystem::path PictureDir() {
    const char* dir = std::getenv("ROOMLOCK_PICTURE_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

}  // namespace scene_test
