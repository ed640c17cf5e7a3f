// The asset manager: loads assets by path under the assets root, caches them, loads them in the
// background on request, and drops the ones nothing uses any more.
//
// Paths are relative to the root and use "/" ("templates/ui/menu.json"); they may not leave the
// root. The loader is chosen by the asset type asked for and the file's extension. Failures (a
// missing file, no loader, a parse error) are logged as one line per problem naming the file, and
// give a null asset; nothing throws. Cached assets are shared: loading a path again gives the
// same object until ReleaseUnused() drops it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/asset_loader.hpp"
#include "engine/assets/asset_ref.hpp"
#include "engine/assets/asset_request.hpp"
#include "engine/assets/asset_source.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class AssetManager : public System {
public:
    explicit AssetManager(World& world);
    ~AssetManager() override;
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // The folder named by $ROOMLOCK_ASSETS when set; else an installed copy's data
    // (<prefix>/share/roomlock beside <prefix>/bin); else the source tree's assets/; else assets/
    // next to the executable.
    static constexpr const char* ASSETS_ENVIRONMENT_VARIABLE = "ROOMLOCK_ASSETS";
    static std::filesystem::path DefaultRoot();
    const std::filesystem::path& root() const { return _root; }
    // Reads from this folder from now on; assets already cached keep their place in the cache.
    void SetRoot(std::filesystem::path root);
    // Folders of assets made by the build (the synthesised sounds): a path missing under the root
    // is looked up in these, in order. By default the build folder's assets/ when the game runs
    // from its source tree.
    static std::filesystem::path DefaultGeneratedRoot();
    const std::vector<std::filesystem::path>& generatedRoots() const { return _generatedRoots; }
    void SetGeneratedRoots(std::vector<std::filesystem::path> roots);
    // Where every file is read from: the folders above, unless another source (an application
    // package, an archive in memory) is set; null goes back to the folders.
    const AssetSource& source() const { return *_source; }
    std::shared_ptr<const AssetSource> sharedSource() const { return _source; }
    void SetSource(std::shared_ptr<const AssetSource> source);

    // A template field whose asset does not load gets its loader's stand-in, when it has one (see
    // AssetLoaderOptions::standIn) and stand-ins are allowed (the default; the checker turns them
    // off). Null otherwise; `meaning` says what the stand-in means for the player.
    std::shared_ptr<void> StandIn(const std::type_info& type, std::string_view path, std::string& meaning) const;
    void SetStandInsAllowed(bool allowed) { _standInsAllowed = allowed; }
    bool standInsAllowed() const { return _standInsAllowed; }

    // A loader for this manager only; it takes precedence over the global ones (AssetLoaders).
    template <class T>
    void RegisterLoader(std::vector<std::string> extensions, std::function<std::shared_ptr<T>(AssetLoadContext&)> load,
                        AssetLoaderOptions options = {}) {
        RegisterLoader(detail::MakeLoader<T>(std::move(extensions), std::move(load), std::move(options)));
    }
    void RegisterLoader(AssetLoader loader);
    const AssetLoader* FindLoader(const std::type_info& type, std::string_view extension) const;
    // Every loader in effect: this manager's, then the global ones it does not override.
    std::vector<const AssetLoader*> loaders() const;

    // Loads at once (or returns the cached asset). Null, with the problems logged, on failure.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        std::vector<std::string> errors;
        auto asset = std::static_pointer_cast<T>(LoadUntyped(typeid(T), path, errors));
        for (const auto& e : errors) Log::Error(e);
        return asset;
    }
    template <class T>
    AssetRef<T> LoadRef(std::string_view path) {
        return AssetRef<T>(std::string(path), Load<T>(path));
    }
    // Reads the file on a worker thread; the request finishes on the main thread on the next frame
    // (that frame waits for the read if it is still running), so a run of fixed frames repeats
    // exactly however busy the machine is.
    template <class T>
    std::shared_ptr<AssetRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<AssetRequest<T>>(std::string(path));
        StartAsync(typeid(T), request);
        return request;
    }
    // The cached asset, without loading.
    template <class T>
    std::shared_ptr<T> Find(std::string_view path) const {
        return std::static_pointer_cast<T>(FindUntyped(typeid(T), path));
    }

    // For loaders that load what they depend on, and for tools: like Load, but the problems are
    // appended to `errors` (full lines) instead of being logged.
    std::shared_ptr<void> LoadUntyped(const std::type_info& type, std::string_view path, std::vector<std::string>& errors);
    std::shared_ptr<void> FindUntyped(const std::type_info& type, std::string_view path) const;
    // What the asset checker runs for one file: the loader's validator, or a load. Returns the problems.
    std::vector<std::string> Check(const AssetLoader& loader, std::string_view path);

    // Drops every cached asset that nothing outside the cache holds (repeatedly, so that assets
    // held only by dropped ones go too). Returns how many were dropped.
    size_t ReleaseUnused();
    size_t cachedCount() const { return _cache.size(); }
    size_t pendingCount() const { return _pending.size(); }

    World& world() const { return _world; }

private:
    struct ReadJob {
        std::string key;
        std::shared_ptr<const AssetSource> source;  // kept alive while the worker reads
        std::string bytes;
        std::string error;
        std::atomic<bool> done{false};
    };
    struct Pending {
        std::shared_ptr<AssetRequestBase> request;
        const std::type_info* type;
        std::string key;  // normalised path
        const AssetLoader* loader = nullptr;
        std::shared_ptr<ReadJob> read;
        std::vector<std::string> errors;  // known before reading
        std::uint64_t frame = 0;
    };
    using CacheKey = std::pair<std::string, std::type_index>;

    bool Normalise(std::string_view path, std::string& key, std::vector<std::string>& errors) const;
    std::filesystem::path FileOf(const std::string& key) const;
    static bool ReadFile(const AssetSource& source, const std::string& key, std::string& bytes, std::string& error);
    void UseFolders();
    const AssetLoader* LoaderFor(const std::type_info& type, const std::string& key, std::vector<std::string>& errors) const;
    std::shared_ptr<void> RunLoader(const AssetLoader& loader, const std::string& key, const std::string& bytes,
                                    std::vector<std::string>& errors, bool validateOnly);
    void StartAsync(const std::type_info& type, std::shared_ptr<AssetRequestBase> request);
    void Update();  // once per frame: finishes the requests that are ready
    void WorkerLoop();

    World& _world;
    std::filesystem::path _root;
    std::vector<std::filesystem::path> _generatedRoots;
    std::atomic<bool> _standInsAllowed{true};
    std::shared_ptr<const AssetSource> _source;
    std::vector<std::unique_ptr<AssetLoader>> _loaders;
    std::map<CacheKey, std::shared_ptr<void>> _cache;
    std::vector<CacheKey> _loading;  // loads in progress, outermost first (to catch cycles)
    std::vector<Pending> _pending;
    std::uint64_t _frame = 0;
    int _hook = 0;

    std::thread _worker;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<ReadJob>> _queue;
    bool _stop = false;
};

}  // namespace engine
