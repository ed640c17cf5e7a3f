// Loaders turn the bytes of a file into an asset of one type. They are registered per asset type
// and file extension: globally (from any module, at start-up, with AssetLoaderRegistrar) or on one
// AssetManager (RegisterLoader), which then takes precedence.
//
//     static const engine::AssetLoaderRegistrar<Sprite> spriteLoader(
//         {".png", ".svg"}, [](engine::AssetLoadContext& ctx) { return DecodeSprite(ctx.bytes(), ctx); },
//         {.folder = "sprites/"});
//
// A loader reports problems with ctx.Error(...) (or by throwing) and may load what the asset
// depends on through ctx.manager(). Loaders run on the main thread; only file reading is done
// elsewhere.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/reflect/type_name.hpp"

namespace engine {

class AssetManager;

class AssetLoadContext {
public:
    AssetLoadContext(AssetManager& manager, std::string path, std::filesystem::path file, const std::string& bytes)
        : _manager(manager), _path(std::move(path)), _file(std::move(file)), _bytes(bytes) {}

    AssetManager& manager() const { return _manager; }
    // The asset's path under the assets root ("templates/ui/menu.json").
    const std::string& path() const { return _path; }
    // The file on disk.
    const std::filesystem::path& file() const { return _file; }
    // The whole file.
    const std::string& bytes() const { return _bytes; }

    // Reports a problem as "<path>: <message>". Any problem fails the load.
    void Error(const std::string& message) { _errors.push_back(_path + ": " + message); }
    // Adds a line that already names its file (a problem of a dependency, say).
    void AddErrorLine(std::string line) { _errors.push_back(std::move(line)); }
    bool failed() const { return !_errors.empty(); }
    const std::vector<std::string>& errors() const { return _errors; }

private:
    AssetManager& _manager;
    std::string _path;
    std::filesystem::path _file;
    const std::string& _bytes;
    std::vector<std::string> _errors;
};

struct AssetLoaderOptions {
    // The asset checker checks the files with these extensions under this folder of the assets
    // root ("templates/"); empty: everywhere.
    std::string folder;
    // What the checker runs instead of loading, when loading needs more than the file (a device).
    std::function<void(AssetLoadContext&)> validate;
};

// For a type of asset a template can do without (a sound): what a template's field gets in the
// game when its file is missing or damaged, and what that means for the player ("it plays
// silence"). The problem is logged; the asset checker still lists it. Types without one fail the
// template.
struct AssetStandIn {
    std::function<std::shared_ptr<void>()> make;
    std::string meaning;

    static void Register(const std::type_info& type, AssetStandIn standIn);
    static const AssetStandIn* Find(const std::type_info& type);
};

struct AssetLoader {
    const std::type_info* type = &typeid(void);
    std::string typeName;                 // for messages ("Template")
    std::vector<std::string> extensions;  // lower case, with the dot
    AssetLoaderOptions options;
    std::function<std::shared_ptr<void>(AssetLoadContext&)> load;

    bool Handles(std::string_view extension) const;
};

namespace detail {
// Lower-cases the extensions and adds a missing leading dot.
std::vector<std::string> NormaliseExtensions(std::vector<std::string> extensions);

template <class T>
AssetLoader MakeLoader(std::vector<std::string> extensions,
                       std::function<std::shared_ptr<T>(AssetLoadContext&)> load, AssetLoaderOptions options) {
    AssetLoader loader;
    loader.type = &typeid(T);
    loader.typeName = ShortTypeName(typeid(T));
    loader.extensions = NormaliseExtensions(std::move(extensions));
    loader.options = std::move(options);
    loader.load = [load = std::move(load)](AssetLoadContext& ctx) -> std::shared_ptr<void> { return load(ctx); };
    return loader;
}
}  // namespace detail

// The loaders every AssetManager knows.
class AssetLoaders {
public:
    static void Register(AssetLoader loader);
    template <class T>
    static void Register(std::vector<std::string> extensions, std::function<std::shared_ptr<T>(AssetLoadContext&)> load,
                         AssetLoaderOptions options = {}) {
        Register(detail::MakeLoader<T>(std::move(extensions), std::move(load), std::move(options)));
    }
    // The loader for that type and extension, or null.
    static const AssetLoader* Find(const std::type_info& type, std::string_view extension);
    static std::vector<const AssetLoader*> All();
};

// Registers a global loader from a static variable.
template <class T>
struct AssetLoaderRegistrar {
    AssetLoaderRegistrar(std::vector<std::string> extensions, std::function<std::shared_ptr<T>(AssetLoadContext&)> load,
                         AssetLoaderOptions options = {}) {
        AssetLoaders::Register<T>(std::move(extensions), std::move(load), std::move(options));
    }
};

}  // namespace engine
