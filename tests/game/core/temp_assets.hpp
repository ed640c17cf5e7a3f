// A throw-away assets folder for scene tests: write template files into it, point a world's
// AssetManager at it, and it is removed again when the test ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "engine/assets/asset_manager.hpp"
#include "engine/scene/world.hpp"

namespace startup_test {

class TempAssets {
public:
    TempAssets() {
        _root = std::filesystem::temp_directory_path() / ("roomlock-startup-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_root);
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = _root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Use(engine::World& world) const { world.GetSystem<engine::AssetManager>().SetRoot(_root); }
    const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _root;
};

}  // namespace startup_test
