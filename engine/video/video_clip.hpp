// A short film kept as a sequence of pictures at a frame rate: a folder of numbered PNG or SVG
// files ("frame_001.png", "frame_002.png", ...), or a small JSON manifest naming them:
//
//   {"frameRate": 12, "frames": ["walk/001.png", "walk/002.png"]}   // paths relative to the manifest
//   {"frameRate": 12, "folder": "walk"}                             // a numbered folder
//
// Frames load when they are first shown and a few stay cached, so a long clip does not sit in
// memory whole. Every problem comes back as a message naming the file (and for a manifest the
// field); nothing throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"

#include "engine/assets/asset_source.hpp"

namespace engine {

class VideoClip {
public:
    // Reads one frame file as a sprite, or nullptr with `error`.
    using FrameLoader = std::function<std::shared_ptr<Sprite>(const std::string& file, std::string& error)>;

    static constexpr float DEFAULT_FRAME_RATE = 30;
    static constexpr size_t CACHED_FRAMES = 4;

    // Pictures already in memory (every one must be set).
    static std::shared_ptr<VideoClip> FromSprites(std::string name, std::vector<std::shared_ptr<Sprite>> frames,
                                                  float frameRate, std::string& error);
    // The numbered PNG and SVG files of a folder, in number order. Files without a number are
    // ignored; a gap in the numbers or two files with one number is an error.
    static std::shared_ptr<VideoClip> FromFolder(const std::filesystem::path& folder, float frameRate,
                                                 std::string& error);
    static std::shared_ptr<VideoClip> FromManifest(const std::filesystem::path& file, std::string& error);
    // A manifest's text; frame paths are relative to `baseFolder`, `name` names it in messages.
    // Every problem is one entry of `problems`, "<name>: <field>: <what>".
    static std::shared_ptr<VideoClip> FromManifestText(std::string_view text, const std::filesystem::path& baseFolder,
                                                       const std::string& name, std::vector<std::string>& problems);
    // The same for a manifest read from an asset source: `baseFolder` is a folder of its keys
    // ("videos"), frames are listed, checked and later read through `source`.
    static std::shared_ptr<VideoClip> FromManifestText(std::string_view text, const std::filesystem::path& baseFolder,
                                                       const std::string& name, std::vector<std::string>& problems,
                                                       std::shared_ptr<const AssetSource> source);
    // The same with the problems joined into one message.
    static std::shared_ptr<VideoClip> FromManifestText(std::string_view text, const std::filesystem::path& baseFolder,
                                                       const std::string& name, std::string& error);
    // A folder (at the default rate) or a manifest, by what the path is.
    static std::shared_ptr<VideoClip> Open(const std::filesystem::path& path, std::string& error);

    const std::string& name() const { return _name; }
    float frameRate() const { return _frameRate; }
    int frameCount() const { return static_cast<int>(_sources.size()); }
    // Seconds: frame count over frame rate.
    double length() const { return _frameRate > 0 ? static_cast<double>(_sources.size()) / _frameRate : 0; }
    // The file of a frame (or the sprite's name for clips made in memory).
    const std::string& FrameSource(int index) const;

    // The picture of a frame, loading it when needed; nullptr with `error` when it cannot be had.
    std::shared_ptr<Sprite> Frame(int index, std::string& error) const;
    size_t cachedFrameCount() const { return _cache.size(); }

    // Frames are read with LoadSprite unless another loader is set (tests, packed archives).
    void SetFrameLoader(FrameLoader loader) { _loader = std::move(loader); }

private:
    VideoClip() = default;
    static std::shared_ptr<VideoClip> FromFiles(std::string name, std::vector<std::string> files, float frameRate);
    static std::shared_ptr<VideoClip> FromFolderIn(const std::filesystem::path& folder, float frameRate,
                                                   const AssetSource* source, std::string& error);

    struct Cached {
        int index;
        std::shared_ptr<Sprite> sprite;
        std::uint64_t lastUse;
    };

    std::string _name;
    float _frameRate = DEFAULT_FRAME_RATE;
    std::vector<std::string> _sources;
    std::vector<std::shared_ptr<Sprite>> _resident;  // clips made in memory
    FrameLoader _loader;
    mutable std::vector<Cached> _cache;
    mutable std::uint64_t _uses = 0;
};

}  // namespace engine
