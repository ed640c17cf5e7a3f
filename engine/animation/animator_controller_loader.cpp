// AnimatorController assets: JSON files under animations/ (animator_controller_json.hpp). Frame
// sprites are paths under the assets root, loaded through the asset manager's sprite loader, or
// read straight from the file while no sprite loader is registered.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/animation/animator_controller_json.hpp"
#include "engine/assets/asset_loader.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/render/image_io.hpp"

namespace engine {

namespace {

std::string LowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

std::shared_ptr<Sprite> FrameSprite(AssetManager& manager, const std::string& path, std::string& error) {
    if (manager.FindLoader(typeid(Sprite), LowerExtension(path))) {
        std::vector<std::string> errors;
        auto sprite = std::static_pointer_cast<Sprite>(manager.LoadUntyped(typeid(Sprite), path, errors));
        for (const std::string& e : errors) error += (error.empty() ? "" : "; ") + e;
        return sprite;
    }
    std::filesystem::path relative(path);
    bool outside = relative.is_absolute() || relative.empty();
    for (const auto& part : relative) outside = outside || part == "..";
    if (outside) {
        error = "sprite paths are relative to the assets folder and stay inside it";
        return nullptr;
    }
    return LoadSprite((manager.root() / relative).string(), error);
}

const AssetLoaderRegistrar<AnimatorController> ANIMATOR_CONTROLLER_LOADER(
    {".json"},
    [](AssetLoadContext& ctx) -> std::shared_ptr<AnimatorController> {
        std::map<std::string, std::shared_ptr<Sprite>> loaded;  // one load per sprite in this file
        SpriteResolver resolve = [&](const std::string& path, std::string& error) {
            auto it = loaded.find(path);
            if (it != loaded.end()) return it->second;
            std::shared_ptr<Sprite> sprite = FrameSprite(ctx.manager(), path, error);
            if (sprite) loaded.emplace(path, sprite);
            return sprite;
        };
        std::vector<std::string> errors;
        auto controller = ParseAnimatorControllerText(ctx.bytes(), ctx.path(), resolve, errors);
        for (const std::string& e : errors) ctx.Error(e);
        return controller;
    },
    {.folder = "animations/", .validate = {}});

}  // namespace

}  // namespace engine
