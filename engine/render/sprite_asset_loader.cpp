// Sprites are assets: PNG and SVG files under sprites/. SVG files are checked for the features
// the rasteriser does not draw, so a sprite never silently loses parts of its picture.
#include <filesystem>

#include "engine/assets/asset_loader.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/svg_validator.hpp"

namespace engine {

namespace {

std::shared_ptr<Sprite> LoadSpriteAsset(AssetLoadContext& ctx) {
    std::string name = ctx.file().stem().string();
    std::string error;
    if (ctx.file().extension() == ".svg") {
        for (const SvgFinding& f : ValidateSvg(ctx.bytes()))
            ctx.Error("line " + std::to_string(f.line) + ": " + f.detail);
        if (ctx.failed()) return nullptr;
        auto sprite = LoadSvgSprite(ctx.bytes(), name, error);
        if (!sprite) ctx.Error(error);
        return sprite;
    }
    auto sprite = DecodeSprite(ctx.bytes(), ctx.file().string(), SpriteSettings{}, error);
    if (!sprite) ctx.Error(error);
    return sprite;
}

const AssetLoaderRegistrar<Sprite> SPRITE_LOADER({".png", ".svg"}, LoadSpriteAsset, {.folder = "sprites/", .validate = {}});

}  // namespace

}  // namespace engine
