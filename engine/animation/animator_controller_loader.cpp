// AnimatorController assets: JSON files under animations/ (animator_controller_json.hpp). Frame
// sprites are asset paths ("sprites/door/open1.png"), loaded through the asset manager, so a
// sprite used by several controllers is loaded once.
#include "engine/animation/animator_controller_json.hpp"
#include "engine/assets/asset_loader.hpp"
#include "engine/assets/asset_manager.hpp"

namespace engine {

namespace {

const AssetLoaderRegistrar<AnimatorController> ANIMATOR_CONTROLLER_LOADER(
    {".json"},
    [](AssetLoadContext& ctx) -> std::shared_ptr<AnimatorController> {
        SpriteResolver resolve = [&ctx](const std::string& path, std::string& error) {
            std::vector<std::string> errors;
            auto sprite = std::static_pointer_cast<Sprite>(ctx.manager().LoadUntyped(typeid(Sprite), path, errors));
            for (const std::string& e : errors) error += (error.empty() ? "" : "; ") + e;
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
