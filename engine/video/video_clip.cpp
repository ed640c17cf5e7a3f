/*
 * Builds clips as ordered lists of frame paths or ready sprites, and hands out single frames on
 * request. Folders and manifests are checked in full first: numbering, file types and the presence
 * of each frame are settled before a clip exists, while decoding waits for Frame. Open picks
 * between folder and manifest, the FromManifestText overloads lead to the one that takes an asset
 * source, and the file-based routes end in FromFiles. Failure is a null clip plus text in the
 * caller's error or problem list. Frame alone changes a finished clip's cache, through mutable
 * members.
 */
#include "engine/video/video_clip.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/animation/json_reader.hpp"
#include "engine/render/image_io.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// FrameSource returns a reference, so its out-of-range answer needs an object that outlives the
// call.
const std::string NO_SOURCE;

// Compares the extension without regard to case, so "A.PNG" counts as a picture. The cast to
// unsigned char matters because tolower is undefined for negative char values.
bool IsPicture(const fs::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".png" || ext == ".svg";
}

// The number a file name ends with ("walk_012.png" -> 12), or -1.
long long TrailingNumber(const fs::path& file) {
    std::string stem = file.stem().string();
    // Walks back from the end of the stem while it finds digits: "walk_012" stops at start 5 and
    // leaves "012", which reads as 12.
    size_t end = stem.size(), start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(stem[start - 1]))) --start;
    // A run of more than nine digits counts as no number, so stoll below cannot overflow.
    if (start == end || end - start > 9) return -1;
    return std::stoll(stem.substr(start));
}

// NaN fails the comparison and infinity fails isfinite, so a rate that passes can be divided by.
bool ValidRate(double rate) { return rate > 0 && std::isfinite(rate); }

}  // namespace

// Checks nothing: callers must have validated the rate and the list. The constructor is private,
// which make_shared could not reach, hence the plain new.
std::shared_ptr<VideoClip> VideoClip::FromFiles(std::string name, std::vector<std::string> files, float frameRate) {
    std::shared_ptr<VideoClip> clip(new VideoClip());
    clip->_name = std::move(name);
    clip->_frameRate = frameRate;
    clip->_sources = std::move(files);
    return clip;
}

std::shared_ptr<VideoClip> VideoClip::FromSprites(std::string name, std::vector<std::shared_ptr<Sprite>> frames,
                                                  float frameRate, std::string& error) {
    if (!ValidRate(frameRate)) {
        error = "video '" + name + "': the frame rate must be above 0";
        return nullptr;
    }
    if (frames.empty()) {
        error = "video '" + name + "': no frames";
        return nullptr;
    }
    // Sprite names stand in for file paths, so frameCount, length and FrameSource work from
    // _sources for both kinds of clip. _sources and _resident must keep the same length and order,
    // since Frame checks an index against the first and then reads the second.
    std::vector<std::string> sources;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i]) {
            error = "video '" + name + "': frame " + std::to_string(i) + " has no picture";
            return nullptr;
        }
        sources.push_back(frames[i]->name);
    }
    auto clip = FromFiles(std::move(name), std::move(sources), frameRate);
    clip->_resident = std::move(frames);
    return clip;
}

std::shared_ptr<VideoClip> VideoClip::FromFolder(const fs::path& folder, float frameRate, std::string& error) {
    return FromFolderIn(folder, frameRate, nullptr, error);
}

// Gathers the candidate files, sorts them by trailing number and accepts only an unbroken run.
// With a source the folder is a prefix of asset keys; without one it is a directory on disk. The
// clip is named after the folder, which a manifest later replaces with its own name.
std::shared_ptr<VideoClip> VideoClip::FromFolderIn(const fs::path& folder, float frameRate, const AssetSource* source,
                                                   std::string& error) {
    const std::string where = folder.string();
    if (!ValidRate(frameRate)) {
        error = where + ": the frame rate must be above 0";
        return nullptr;
    }
    std::vector<fs::path> entries;
    if (source) {
        // The trailing slash keeps "videos/walk" from matching "videos/walk2/001.png". The second
        // test below drops keys with a further slash, so "videos/walk/old/001.png" is not a frame
        // of "videos/walk".
        const std::string prefix = folder.lexically_normal().generic_string() + "/";
        for (const std::string& key : source->List())
            if (key.rfind(prefix, 0) == 0 && key.find('/', prefix.size()) == std::string::npos) entries.emplace_back(key);
        // A source lists keys and not folders, so a folder exists here only if some key lies
        // directly in it.
        if (entries.empty()) {
            error = where + ": no such folder";
            return nullptr;
        }
    } else {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            error = where + ": no such folder";
            return nullptr;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file(ec)) entries.push_back(entry.path());
        if (ec) {
            error = where + ": cannot list the folder: " + ec.message();
            return nullptr;
        }
    }
    // Keyed by number and not by name, so "f2.png" comes before "f10.png" whatever order the
    // listing gave.
    std::map<long long, fs::path> numbered;
    for (const fs::path& entry : entries) {
        if (!IsPicture(entry)) continue;
        long long n = TrailingNumber(entry);
        if (n < 0) continue;
        auto [it, added] = numbered.emplace(n, entry);
        if (!added) {
            fs::path a = it->second.filename(), b = entry.filename();
            // Listing order is not fixed, so the two names are sorted to give the same message on
            // every run.
            if (b < a) std::swap(a, b);
            error = where + ": '" + a.string() + "' and '" + b.string() + "' are both frame " + std::to_string(n);
            return nullptr;
        }
    }
    if (numbered.empty()) {
        error = where + ": no numbered PNG or SVG frames";
        return nullptr;
    }
    std::vector<std::string> files;
    // Counting starts at the lowest number found, so a folder may begin at 0, 1 or 57. With frames
    // 3, 4 and 6, expected is 5 when 6 arrives, and the message names frame 5 as missing before
    // that file.
    long long expected = numbered.begin()->first;
    for (const auto& [n, path] : numbered) {
        if (n != expected) {
            error = where + ": frame " + std::to_string(expected) + " is missing (before '" +
                    path.filename().string() + "')";
            return nullptr;
        }
        ++expected;
        files.push_back(path.string());
    }
    return FromFiles(where, std::move(files), frameRate);
}

std::shared_ptr<VideoClip> VideoClip::FromManifestText(std::string_view text, const fs::path& baseFolder,
                                                       const std::string& name, std::vector<std::string>& out) {
    return FromManifestText(text, baseFolder, name, out, nullptr);
}

// Does the work for the other overloads. Problems gather in a local list, so one pass can report
// several, and a clip is returned only if that list stays empty. A null source means frames are
// looked up on disk.
std::shared_ptr<VideoClip> VideoClip::FromManifestText(std::string_view text, const fs::path& baseFolder,
                                                       const std::string& name, std::vector<std::string>& out,
                                                       std::shared_ptr<const AssetSource> source) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        out.push_back(name + ": not valid JSON at byte " + std::to_string(e.byte));
        return nullptr;
    }
    std::vector<std::string> problems;
    JsonReader root(document, "", problems);
    std::optional<double> rate;
    std::vector<std::string> files;
    std::shared_ptr<VideoClip> clip;
    if (root.ExpectObject({"frameRate", "frames", "folder"})) {
        rate = root.Number("frameRate", true);
        if (rate && !ValidRate(*rate)) root.FieldError("frameRate", "must be above 0");
        bool hasFrames = root.Has("frames"), hasFolder = root.Has("folder");
        // Equal flags mean both keys are present or neither is; exactly one must be given.
        if (hasFrames == hasFolder) {
            root.Error("give either \"frames\" (a list of pictures) or \"folder\" (numbered pictures)");
        } else if (hasFolder) {
            // The rate is dereferenced below, so the folder is read only while no problem is
            // listed. This relies on Number adding a problem when it returns no required value.
            if (auto folder = root.String("folder"); folder && problems.empty()) {
                std::string folderError;
                clip = FromFolderIn((baseFolder / *folder).lexically_normal(), static_cast<float>(*rate), source.get(),
                                    folderError);
                if (!clip) root.FieldError("folder", folderError);
            }
        } else if (auto count = root.Array("frames")) {
            if (*count == 0) root.FieldError("frames", "no frames");
            JsonReader list = root.Field("frames");
            // A bad entry does not end the loop, so each faulty frame gets its own message.
            for (size_t i = 0; i < *count; ++i) {
                JsonReader f = list.Element(i);
                if (!f.value().is_string()) {
                    f.Error(std::string("expected a picture path, got ") + JsonReader::KindName(f.value()));
                    continue;
                }
                // Normalising matters for a source, whose keys are matched as text: base "videos"
                // with "walk/../run/001.png" becomes "videos/run/001.png".
                fs::path file = (baseFolder / f.value().get<std::string>()).lexically_normal();
                std::error_code ec;
                const bool present = source ? source->Exists(file.generic_string()) : fs::is_regular_file(file, ec);
                if (!IsPicture(file)) f.Error("'" + f.value().get<std::string>() + "' is not a PNG or SVG file");
                else if (!present) f.Error("missing frame '" + file.string() + "'");
                // A rejected path is added too, which does no harm: its problem makes the function
                // return null before the list is used.
                files.push_back(file.string());
            }
        }
    }
    if (!problems.empty()) {
        for (const std::string& p : problems) out.push_back(name + ": " + p);
        return nullptr;
    }
    // Only the "frames" form gets here without a clip. The rate is set, because a missing or
    // invalid one would have left a problem above.
    if (!clip) clip = FromFiles(name, std::move(files), static_cast<float>(*rate));
    clip->_name = name;
    // The loader holds its own shared pointer to the source, so the source lives as long as the
    // clip can still ask for frames.
    if (source)
        clip->SetFrameLoader([source](const std::string& file, std::string& error) -> std::shared_ptr<Sprite> {
            std::string bytes;
            switch (source->Read(file, bytes, error)) {
                case AssetSource::ReadResult::Ok: return DecodeSprite(bytes, file, SpriteSettings{}, error);
                case AssetSource::ReadResult::Missing: error = "cannot open " + file; return nullptr;
                // The error stays as Read left it; if it is empty, Frame puts a general text in
                // its place.
                case AssetSource::ReadResult::Failed: return nullptr;
            }
            return nullptr;
        });
    return clip;
}

std::shared_ptr<VideoClip> VideoClip::FromManifestText(std::string_view text, const fs::path& baseFolder,
                                                       const std::string& name, std::string& error) {
    std::vector<std::string> problems;
    std::shared_ptr<VideoClip> clip = FromManifestText(text, baseFolder, name, problems);
    if (!clip) {
        error.clear();
        // Each problem already starts with the manifest's name. "a.json: frameRate: x" and
        // "a.json: frames: y" join to "a.json: frameRate: x; a.json: frames: y", and the loop
        // below shortens that to "a.json: frameRate: x; frames: y".
        for (const std::string& p : problems) error += (error.empty() ? "" : "; ") + p;
        // Later problems repeat the file's name: keep it once.
        const std::string repeat = "; " + name + ": ";
        for (size_t at; (at = error.find(repeat)) != std::string::npos;) error.replace(at, repeat.size(), "; ");
    }
    return clip;
}

std::shared_ptr<VideoClip> VideoClip::FromManifest(const fs::path& file, std::string& error) {
    // Binary mode keeps line endings as they are, so the byte position in a JSON error matches the
    // file on disk.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open the video manifest";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromManifestText(text.str(), file.parent_path(), file.string(), error);
}

std::shared_ptr<VideoClip> VideoClip::Open(const fs::path& path, std::string& error) {
    std::error_code ec;
    // The directory test must come first, because a folder also passes the exists test below and
    // would be opened as a manifest.
    if (fs::is_directory(path, ec)) return FromFolder(path, DEFAULT_FRAME_RATE, error);
    if (!fs::exists(path, ec)) {
        error = path.string() + ": no such video (a manifest or a folder of frames)";
        return nullptr;
    }
    return FromManifest(path, error);
}

const std::string& VideoClip::FrameSource(int index) const {
    if (index < 0 || index >= frameCount()) return NO_SOURCE;
    return _sources[static_cast<size_t>(index)];
}

// Looks in the resident sprites, then the cache, then loads. A failed load is not remembered, so
// the next request for that frame tries again.
std::shared_ptr<Sprite> VideoClip::Frame(int index, std::string& error) const {
    if (index < 0 || index >= frameCount()) {
        error = "no frame " + std::to_string(index) + " (the clip has " + std::to_string(frameCount()) + ")";
        return nullptr;
    }
    // Clips made in memory never touch the cache, so their cachedFrameCount stays 0.
    if (!_resident.empty()) return _resident[static_cast<size_t>(index)];
    // A counter serves as the clock for ageing: each request takes a higher value, and the entry
    // with the lowest lastUse is the one unused for longest.
    ++_uses;
    for (Cached& c : _cache)
        if (c.index == index) {
            c.lastUse = _uses;
            return c.sprite;
        }
    const std::string& file = _sources[static_cast<size_t>(index)];
    std::string loadError;
    std::shared_ptr<Sprite> sprite = _loader ? _loader(file, loadError) : LoadSprite(file, loadError);
    if (!sprite) {
        error = "frame " + std::to_string(index) + " ('" + file + "'): " +
                (loadError.empty() ? std::string("cannot be loaded") : loadError);
        return nullptr;
    }
    // Room is made before the insertion, so the cache never exceeds CACHED_FRAMES. After frames 0,
    // 1, 2, 3 and 0 again, asking for 4 drops frame 1. A caller still holding the dropped sprite
    // keeps it alive through its shared pointer.
    if (_cache.size() >= CACHED_FRAMES) {
        auto oldest = std::min_element(_cache.begin(), _cache.end(),
                                       [](const Cached& a, const Cached& b) { return a.lastUse < b.lastUse; });
        _cache.erase(oldest);
    }
    _cache.push_back({index, sprite, _uses});
    return sprite;
}

}  // namespace engine
