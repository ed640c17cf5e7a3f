// VideoClip assets: manifests under videos/ ("videos/hint_029.json"), their frames relative to
// the manifest. Loading checks the manifest and that every frame file exists; frames are decoded
// when they are shown.
#include "engine/assets/asset_loader.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/video/video_clip.hpp"

namespace engine {

namespace {

const AssetLoaderRegistrar<VideoClip> VIDEO_CLIP_LOADER(
    {".json"},
    [](AssetLoadContext& ctx) -> std::shared_ptr<VideoClip> {
        std::vector<std::string> problems;
        auto clip = VideoClip::FromManifestText(ctx.bytes(), std::filesystem::path(ctx.path()).parent_path(), ctx.path(),
                                                problems, ctx.manager().sharedSource());
        for (std::string& p : problems) ctx.AddErrorLine(std::move(p));
        return clip;
    },
    {.folder = "videos/", .validate = {}});

}  // namespace

}  // namespace engine
