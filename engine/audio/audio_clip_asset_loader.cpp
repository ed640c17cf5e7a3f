// Sound clips are assets: WAV and OGG files under sounds/ (most of them made by the build's
// sound synthesiser into the generated assets folder).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset_loader.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_clip_loader.hpp"

namespace engine {

namespace {

// Ogg files at least this long are music: streamed, never decoded whole (a minute of stereo PCM is
// about 10 MB, and the device would hold a second copy).
constexpr double STREAMED_SECONDS = 10;

std::shared_ptr<AudioClip> LoadClipAsset(AssetLoadContext& ctx) {
    std::string error;
    const std::string& bytes = ctx.bytes();
    if (ctx.file().extension() == ".ogg") {
        auto clip = OpenStreamedAudioClip(std::make_shared<const std::string>(bytes), ctx.file().stem().string(), error);
        if (clip && clip->length() >= STREAMED_SECONDS) return clip;
        error.clear();  // short or unreadable: decoded whole below, which reports what is wrong
    }
    auto clip = LoadAudioClipFromMemory(std::as_bytes(std::span(bytes.data(), bytes.size())),
                                        ctx.file().stem().string(), error);
    if (!clip) ctx.Error(error);
    return clip;
}

// A tenth of a second of silence, for a clip that is missing or damaged.
std::shared_ptr<void> SilentClip() {
    static const std::vector<std::int16_t> silence(4410, 0);
    std::string error;
    return AudioClip::FromSamples("silence", std::span<const std::int16_t>(silence), 1, 44100, error);
}

const AssetLoaderRegistrar<AudioClip> CLIP_LOADER({".wav", ".ogg"}, LoadClipAsset, {.folder = "sounds/", .validate = {}});

const bool CLIP_STAND_IN = [] {
    AssetStandIn::Register(typeid(AudioClip), {SilentClip, "it plays silence"});
    return true;
}();

}  // namespace

}  // namespace engine
