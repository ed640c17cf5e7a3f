/*
 * Reads asset files by key, either from folders on disk or from a map held in memory. For folders,
 * Read and Exists resolve the key through Locate first, so both apply the same search order. A
 * read ends as Ok, Missing or Failed, and the folder reader fills the error text only for Failed.
 */
#include "engine/assets/asset_source.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

AssetSource::ReadResult ReadFileBytes(const fs::path& file, std::string& bytes, std::string& error) {
    bytes.clear();
    std::error_code ec;
    if (!fs::exists(file, ec)) return AssetSource::ReadResult::Missing;
    if (fs::is_directory(file, ec)) {
        error = "is a folder, not a file (" + file.string() + ")";
        return AssetSource::ReadResult::Failed;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return AssetSource::ReadResult::Failed;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 when the stream has failed, so the buffer stays empty and the check below
    // reports it. An empty file also skips the read but ends as Ok.
    bytes.assign(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size > 0) in.read(bytes.data(), size);
    if (!in) {
        bytes.clear();
        error = "cannot read " + file.string();
        return AssetSource::ReadResult::Failed;
    }
    return AssetSource::ReadResult::Ok;
}

}  // namespace

fs::path FolderAssetSource::Locate(const std::string& key) const {
    fs::path p(key);
    // An absolute key bypasses the root and the fallbacks.
    if (p.is_absolute()) return p;
    fs::path inRoot = _root / p;
    std::error_code ec;
    if (!_fallbacks.empty() && !fs::exists(inRoot, ec))
        for (const fs::path& fallback : _fallbacks)
            if (fs::exists(fallback / p, ec)) return fallback / p;
    // A key found in no folder still gets its path in the main folder, which Read then reports as
    // Missing.
    return inRoot;
}

AssetSource::ReadResult FolderAssetSource::Read(const std::string& key, std::string& bytes, std::string& error) const {
    return ReadFileBytes(Locate(key), bytes, error);
}

bool FolderAssetSource::Exists(const std::string& key) const {
    std::error_code ec;
    return fs::is_regular_file(Locate(key), ec);
}

std::vector<std::string> FolderAssetSource::List() const {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(_root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), _root, ec).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

AssetSource::ReadResult MemoryAssetSource::Read(const std::string& key, std::string& bytes, std::string&) const {
    auto it = _files.find(key);
    if (it == _files.end()) {
        bytes.clear();
        return ReadResult::Missing;
    }
    bytes = it->second;
    return ReadResult::Ok;
}

std::vector<std::string> MemoryAssetSource::List() const {
    std::vector<std::string> keys;
    keys.reserve(_files.size());
    // The map iterates in key order, so the list is already sorted.
    for (const auto& [key, bytes] : _files) keys.push_back(key);
    return keys;
}

}  // namespace engine
