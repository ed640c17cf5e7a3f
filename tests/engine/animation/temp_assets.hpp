// An assets folder made for one test under the system's temporary folder, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/image_io.hpp"
#include "engine/render/texture.hpp"

namespace engine::animation_testing {

// Gives a test its own folder on disk to fill with text files and small pictures; the folder lives
// exactly as long as the object. Each write first creates the parent folders it needs, so nested
// paths work in any order.
class TempAssets {
public:
    TempAssets() {
        static int counter = 0;
        // The process id separates test programs running at once, the counter separates objects
        // within one program.
        root = std::filesystem::temp_directory_path() /
               ("roomlock-anim-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root);
    }
    ~TempAssets() {
        // With an error code, remove_all reports a filesystem failure without throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Text(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    // A 2x2 picture of one colour.
    void Png(const std::string& path, Color color) const {
        std::filesystem::create_directories((root / path).parent_path());
        Texture t(2, 2);
        t.Fill(color);
        std::string error;
        // A failed ASSERT only leaves this helper; the calling test goes on.
        ASSERT_TRUE(SavePng(t, (root / path).string(), error)) << error;
    }

    std::filesystem::path root;
};

}  // namespace engine::animation_testing
