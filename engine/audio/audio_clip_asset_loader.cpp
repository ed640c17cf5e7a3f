// Sound clips are assets: WAV and OGG files under sounds/ (most of them made by the build's
// sound synthesiser into the generated assets folder).
#include <span>

#include "engine/assets/asset_loader.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_clip_loader.hpp"

namespace engine {

namespace {

std::shared_ptr<AudioClip> LoadClipAsset(AssetLoadContext& ctx) {
    std::string error;
    const std::string& bytes = ctx.bytes();
    auto clip = LoadAudioClipFromMemory(std::as_bytes(std::span(bytes.data(), bytes.size())),
                                        ctx.file().stem().string(), error);
    if (!clip) ctx.Error(error);
    return clip;
}

const AssetLoaderRegistrar<AudioClip> CLIP_LOADER({".wav", ".ogg"}, LoadClipAsset, {.folder = "sounds/", .validate = {}});

}  // namespace

}  // namespace engine
