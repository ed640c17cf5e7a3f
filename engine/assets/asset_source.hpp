// Where asset files come from. Every asset read goes through one AssetSource: on desktop a folder
// (the source tree's assets/, or the installed share/roomlock/), with the build's generated files
// as a fallback; on a phone the application package; in tests an archive held in memory.
//
//     auto archive = std::make_shared<engine::MemoryAssetSource>();
//     archive->Add("templates/box.json", R"({"name": "Box"})");
//     world.GetSystem<engine::AssetManager>().SetSource(archive);
//
// Keys are normalised relative paths with "/" ("sprites/levels/level005/key.svg"). Read() may be
// called from the loading worker while the main thread reads too: implementations are safe for
// concurrent reads and are not changed once in use.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

class AssetSource {
public:
    enum class ReadResult { Ok, Missing, Failed };

    virtual ~AssetSource() = default;
    // The whole file into `bytes`; `error` says why when the result is Failed.
    virtual ReadResult Read(const std::string& key, std::string& bytes, std::string& error) const = 0;
    virtual bool Exists(const std::string& key) const = 0;
    // Every file's key, sorted.
    virtual std::vector<std::string> List() const = 0;
    // Where a key is, for messages and for loaders that name things after the file.
    virtual std::filesystem::path Locate(const std::string& key) const = 0;
    // One line naming the source ("assets folder /usr/share/roomlock").
    virtual std::string Describe() const = 0;
};

// A folder on disk, with further folders (files the build generates) searched for keys missing in it.
class FolderAssetSource : public AssetSource {
public:
    explicit FolderAssetSource(std::filesystem::path root, std::vector<std::filesystem::path> fallbacks = {})
        : _root(std::move(root)), _fallbacks(std::move(fallbacks)) {}

    ReadResult Read(const std::string& key, std::string& bytes, std::string& error) const override;
    bool Exists(const std::string& key) const override;
    // The files of the main folder only: generated files are checked where they are made.
    std::vector<std::string> List() const override;
    std::filesystem::path Locate(const std::string& key) const override;
    std::string Describe() const override { return "assets folder " + _root.string(); }

    const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _root;
    std::vector<std::filesystem::path> _fallbacks;
};

// Files held in memory: an unpacked archive, the stand-in for an application package in tests.
class MemoryAssetSource : public AssetSource {
public:
    void Add(std::string key, std::string bytes) { _files[std::move(key)] = std::move(bytes); }

    ReadResult Read(const std::string& key, std::string& bytes, std::string& error) const override;
    bool Exists(const std::string& key) const override { return _files.count(key) != 0; }
    std::vector<std::string> List() const override;
    std::filesystem::path Locate(const std::string& key) const override { return std::filesystem::path(key); }
    std::string Describe() const override { return "archive of " + std::to_string(_files.size()) + " files"; }

private:
    std::map<std::string, std::string> _files;
};

}  // namespace engine
