/*
 * Turns a path into a normalised key, reads its bytes from the current source and runs the
 * matching loader, caching the result under key and asset type. Immediate and background loads
 * share that path and differ in who reads: a background request queues a job for one worker
 * thread, and Update, called from a world phase hook, runs the loader and completes the request.
 * The cache, the pending list and the stack of running loads are used without a lock, so they
 * belong to the main thread; the mutex covers just the job queue and the stop flag.
 */
#include "engine/assets/asset_manager.hpp"

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/reflect/type_registry.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string LowerExtension(const std::string& key) {
    std::string ext = fs::path(key).extension().string();
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold.
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

}  // namespace

AssetManager::AssetManager(World& world) : _world(world), _root(DefaultRoot()) {
    if (fs::path generated = DefaultGeneratedRoot(); !generated.empty()) _generatedRoots.push_back(generated);
    // The folder source is built from both roots, so they must be set before this call.
    UseFolders();
    // Registration mistakes cannot be logged while they happen (before main); say so once here.
    static std::once_flag reported;
    // The flag is shared by the whole process, so a second manager does not repeat the warnings.
    std::call_once(reported, [] {
        for (const auto& p : TypeRegistry::Instance().Problems()) Log::Warning("component registry: " + p);
    });
    _hook = world.AddPhaseHook(FramePhase::Input, 1000, [this] { Update(); });
}

// The hook goes first so that no Update reaches a manager being torn down. The worker is joined
// before the members it uses are destroyed; jobs still queued at that point are left unread.
AssetManager::~AssetManager() {
    _world.RemovePhaseHook(_hook);
    {
        // Setting the flag under the mutex keeps the worker from missing it between testing its
        // wait condition and falling asleep.
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

namespace {

bool HoldsAssets(const fs::path& folder) {
    std::error_code ec;
    // The error_code overload answers false for a missing or unreadable folder instead of
    // throwing.
    return fs::is_directory(folder / "templates", ec);
}

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

}  // namespace

fs::path AssetManager::DefaultRoot() {
    // A folder chosen through the environment is taken as given, without looking for templates in
    // it; an empty value counts as unset.
    if (const char* chosen = std::getenv(ASSETS_ENVIRONMENT_VARIABLE); chosen && *chosen) return fs::path(chosen);
    if (fs::path exe = ExecutableFolder(); !exe.empty()) {
        // Installed: <prefix>/bin/roomlock with its data in <prefix>/share/roomlock.
        fs::path installed = (exe / ".." / "share" / "roomlock").lexically_normal();
        // For an executable in /usr/bin the normalised candidate is /usr/share/roomlock.
        if (HoldsAssets(installed)) return installed;
    }
    fs::path source = fs::path(ROOMLOCK_SOURCE_DIR) / "assets";
    if (HoldsAssets(source)) return source;
    if (fs::path exe = ExecutableFolder(); !exe.empty() && HoldsAssets(exe / "assets")) return exe / "assets";
    // Nothing held templates, so the source path is returned anyway and gives later messages a
    // folder to name.
    return source;
}

fs::path AssetManager::DefaultGeneratedRoot() {
    // Only a development run reads the build's generated files; an installed copy carries its own.
    std::error_code ec;
    // Any other default root, including one chosen through the environment, gets no generated
    // folder.
    if (DefaultRoot() != fs::path(ROOMLOCK_SOURCE_DIR) / "assets") return {};
    fs::path built = fs::path(ROOMLOCK_BINARY_DIR) / "assets";
    if (fs::is_directory(built, ec)) return built;
    return {};
}

void AssetManager::SetRoot(fs::path root) {
    _root = std::move(root);
    // A new source object replaces the old one, including one given to SetSource. Reads already
    // queued hold the old source and finish from it.
    UseFolders();
}

void AssetManager::SetGeneratedRoots(std::vector<fs::path> roots) {
    _generatedRoots = std::move(roots);
    UseFolders();
}

void AssetManager::SetSource(std::shared_ptr<const AssetSource> source) {
    _source = source ? std::move(source) : std::make_shared<FolderAssetSource>(_root, _generatedRoots);
}

void AssetManager::UseFolders() { _source = std::make_shared<FolderAssetSource>(_root, _generatedRoots); }

// Static because the worker calls it too: it works on its arguments alone and touches no manager
// state. Every failure leaves a non-empty error, which Update relies on to tell a failed read from
// a file that is merely empty.
bool AssetManager::ReadFile(const AssetSource& source, const std::string& key, std::string& bytes, std::string& error) {
    switch (source.Read(key, bytes, error)) {
        case AssetSource::ReadResult::Ok: return true;
        case AssetSource::ReadResult::Missing: error = "file not found (" + source.Locate(key).string() + ")"; return false;
        case AssetSource::ReadResult::Failed: break;
    }
    if (error.empty()) error = "cannot read " + source.Locate(key).string();
    return false;
}

// ---- loaders ----------------------------------------------------------------------------------

void AssetManager::RegisterLoader(AssetLoader loader) {
    loader.extensions = detail::NormaliseExtensions(std::move(loader.extensions));
    // Each loader has its own allocation, so pointers held by pending requests stay valid when the
    // vector grows.
    _loaders.push_back(std::make_unique<AssetLoader>(std::move(loader)));
}

const AssetLoader* AssetManager::FindLoader(const std::type_info& type, std::string_view extension) const {
    // Searching from the back lets the latest registration win for the same type and extension.
    for (auto it = _loaders.rbegin(); it != _loaders.rend(); ++it)
        if (*(*it)->type == type && (*it)->Handles(extension)) return it->get();
    return AssetLoaders::Find(type, extension);
}

std::shared_ptr<void> AssetManager::StandIn(const std::type_info& type, std::string_view path, std::string& meaning) const {
    if (!_standInsAllowed || path.empty()) return nullptr;
    const AssetStandIn* standIn = AssetStandIn::Find(type);
    if (!standIn || !standIn->make) return nullptr;
    meaning = standIn->meaning;
    return standIn->make();
}

namespace {
std::map<std::type_index, AssetStandIn>& StandIns() {
    static std::map<std::type_index, AssetStandIn> standIns;
    return standIns;
}
}  // namespace

void AssetStandIn::Register(const std::type_info& type, AssetStandIn standIn) { StandIns()[type] = std::move(standIn); }

// Map nodes do not move, so the pointer survives later registrations; registering the same type
// again changes the value it points to.
const AssetStandIn* AssetStandIn::Find(const std::type_info& type) {
    auto it = StandIns().find(type);
    return it == StandIns().end() ? nullptr : &it->second;
}

std::vector<const AssetLoader*> AssetManager::loaders() const {
    std::vector<const AssetLoader*> out;
    // A loader counts as in effect while at least one of its extensions still resolves to it: one
    // for .png and .svg stays listed when only .png is overridden.
    auto inEffect = [&](const AssetLoader* l) {
        for (const auto& ext : l->extensions)
            if (FindLoader(*l->type, ext) == l) return true;
        return false;
    };
    for (auto& l : _loaders)
        if (inEffect(l.get())) out.push_back(l.get());
    for (const AssetLoader* l : AssetLoaders::All())
        if (inEffect(l)) out.push_back(l);
    return out;
}

// ---- loading ----------------------------------------------------------------------------------

bool AssetManager::Normalise(std::string_view path, std::string& key, std::vector<std::string>& errors) const {
    if (path.empty()) {
        errors.push_back("(no path): an asset path is empty");
        return false;
    }
    fs::path p{std::string(path)};
    // Different spellings must share one cache entry: "ui/../templates/menu.json" becomes
    // "templates/menu.json".
    std::string normal = p.lexically_normal().generic_string();
    if (p.is_absolute()) {
        key = normal;
        return true;
    }
    // A path such as "templates/.." collapses to ".", and a trailing slash names a folder, so
    // neither can be read as a file.
    if (normal.empty() || normal == "." || normal.back() == '/') {
        errors.push_back(std::string(path) + ": not the path of a file");
        return false;
    }
    // Normalising leaves ".." only at the front of a relative path, so testing the start is
    // enough: "ui/../../x.json" becomes "../x.json" and is refused.
    if (normal == ".." || normal.rfind("../", 0) == 0) {
        errors.push_back(std::string(path) + ": leaves the assets folder");
        return false;
    }
    key = normal;
    return true;
}

fs::path AssetManager::FileOf(const std::string& key) const { return _source->Locate(key); }

const AssetLoader* AssetManager::LoaderFor(const std::type_info& type, const std::string& key,
                                           std::vector<std::string>& errors) const {
    std::string ext = LowerExtension(key);
    if (const AssetLoader* loader = FindLoader(type, ext)) return loader;
    errors.push_back(key + ": no " + ShortTypeName(type) + " loader for " +
                     (ext.empty() ? std::string("files without an extension") : "\"" + ext + "\" files"));
    return nullptr;
}

std::shared_ptr<void> AssetManager::FindUntyped(const std::type_info& type, std::string_view path) const {
    // A malformed path gives null just like an uncached one; its message is dropped because a
    // lookup is not a load.
    std::vector<std::string> ignored;
    std::string key;
    if (!Normalise(path, key, ignored)) return nullptr;
    auto it = _cache.find(CacheKey{key, std::type_index(type)});
    return it == _cache.end() ? nullptr : it->second;
}

// Runs one loader with cycle detection and caches a successful load. A loader may call back into
// the manager for its dependencies, which nests further calls here; those finish and are cached
// before the outer asset is.
std::shared_ptr<void> AssetManager::RunLoader(const AssetLoader& loader, const std::string& key, const std::string& bytes,
                                              std::vector<std::string>& errors, bool validateOnly) {
    CacheKey ck{key, std::type_index(*loader.type)};
    // If a.json loads b.json, which asks for a.json again, the stack holds a.json and b.json, and
    // the message reads "a.json -> b.json -> a.json". Starting at the match leaves out the outer
    // loads that are not part of the cycle.
    if (auto at = std::find(_loading.begin(), _loading.end(), ck); at != _loading.end()) {
        std::string chain;
        for (auto it = at; it != _loading.end(); ++it) chain += it->first + " -> ";
        errors.push_back(key + ": refers to itself (" + chain + key + ")");
        return nullptr;
    }
    _loading.push_back(ck);
    // The context refers to the bytes without copying them, so the caller's string must outlive
    // this call.
    AssetLoadContext ctx(*this, key, FileOf(key), bytes);
    std::shared_ptr<void> asset;
    // A check without a validator falls through to a full load, whose result is cached as usual.
    const bool validate = validateOnly && loader.options.validate;
    // Exceptions become error lines here, so the pop below is reached and the key does not linger
    // on the stack, where a later load would look like a cycle.
    try {
        if (validate) loader.options.validate(ctx);
        else asset = loader.load(ctx);
    } catch (const std::exception& e) {
        ctx.Error(e.what());
    } catch (...) {
        ctx.Error("the " + loader.typeName + " loader failed");
    }
    _loading.pop_back();
    // One reported problem discards the asset even if the loader returned one. Failures are not
    // cached, so the next request tries again.
    if (ctx.failed()) {
        errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
        return nullptr;
    }
    // A validator makes no asset, so null without an error is its success.
    if (validate) return nullptr;
    if (!asset) {
        errors.push_back(key + ": the " + loader.typeName + " loader gave nothing");
        return nullptr;
    }
    _cache[ck] = asset;
    return asset;
}

std::shared_ptr<void> AssetManager::LoadUntyped(const std::type_info& type, std::string_view path,
                                                std::vector<std::string>& errors) {
    std::string key;
    if (!Normalise(path, key, errors)) return nullptr;
    if (auto it = _cache.find(CacheKey{key, std::type_index(type)}); it != _cache.end()) return it->second;
    const AssetLoader* loader = LoaderFor(type, key, errors);
    if (!loader) return nullptr;
    std::string bytes, error;
    if (!ReadFile(*_source, key, bytes, error)) {
        errors.push_back(key + ": " + error);
        return nullptr;
    }
    return RunLoader(*loader, key, bytes, errors, false);
}

std::vector<std::string> AssetManager::Check(const AssetLoader& loader, std::string_view path) {
    std::vector<std::string> errors;
    std::string key;
    if (!Normalise(path, key, errors)) return errors;
    std::string bytes, error;
    if (!ReadFile(*_source, key, bytes, error)) {
        errors.push_back(key + ": " + error);
        return errors;
    }
    // Only loads without errors enter the cache, so a cached asset needs no second load. A
    // validator runs regardless, since a cached asset says nothing about what it would report.
    if (!_cache.count(CacheKey{key, std::type_index(*loader.type)}) || loader.options.validate)
        RunLoader(loader, key, bytes, errors, true);
    return errors;
}

size_t AssetManager::ReleaseUnused() {
    size_t dropped = 0;
    for (bool again = true; again;) {
        again = false;
        std::vector<std::shared_ptr<void>> dying;  // destroyed after the cache is consistent again
        for (auto it = _cache.begin(); it != _cache.end();) {
            // A count of one means the cache holds the last reference.
            if (it->second.use_count() == 1) {
                dying.push_back(std::move(it->second));
                it = _cache.erase(it);
                ++dropped;
                again = true;
            } else {
                // If only a cached template holds a sprite, the first pass drops the template
                // while the sprite's count is still two. The template dies at the end of that
                // pass, the second pass drops the sprite, and a third finds nothing; the result is
                // 2.
                ++it;
            }
        }
    }
    return dropped;
}

// ---- asynchronous loading ---------------------------------------------------------------------

void AssetManager::StartAsync(const std::type_info& type, std::shared_ptr<AssetRequestBase> request) {
    Pending p;
    p.request = std::move(request);
    p.type = &type;
    p.frame = _frame;
    // A bad path, a missing loader and a cached asset all skip the read but still go on the
    // pending list, so the request completes from Update, not inside this call.
    if (Normalise(p.request->path(), p.key, p.errors) && !_cache.count(CacheKey{p.key, std::type_index(type)})) {
        p.loader = LoaderFor(type, p.key, p.errors);
        if (p.loader) {
            // The queue and the pending entry share the job, so neither side depends on the
            // other's lifetime.
            p.read = std::make_shared<ReadJob>();
            p.read->key = p.key;
            p.read->source = _source;
            // The worker starts with the first read that needs it and then serves later ones.
            if (!_worker.joinable()) _worker = std::thread([this] { WorkerLoop(); });
            {
                std::lock_guard<std::mutex> lock(_mutex);
                _queue.push_back(p.read);
            }
            _wake.notify_one();
        }
    }
    _pending.push_back(std::move(p));
}

void AssetManager::WorkerLoop() {
    for (;;) {
        std::shared_ptr<ReadJob> job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
            // Stopping takes priority over queued jobs, so shutdown waits for at most the read in
            // progress.
            if (_stop) return;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        // Reading happens outside the lock so that the main thread can queue more jobs meanwhile.
        ReadFile(*job->source, job->key, job->bytes, job->error);
        // The release store publishes the bytes and the error; Update's acquire on the same flag
        // makes them visible before it uses them.
        job->done.store(true, std::memory_order_release);
        job->done.notify_all();
    }
}

void AssetManager::Update() {
    // Counting up first makes requests from the previous frame due: one stamped 5 is finished by
    // the Update that moves the counter to 6.
    ++_frame;
    std::vector<Pending> ready;
    for (auto it = _pending.begin(); it != _pending.end();) {
        // A request from an earlier frame finishes now: wait for its read rather than let the
        // machine's load decide on which frame a room appears.
        if (it->read && it->frame < _frame) it->read->done.wait(false, std::memory_order_acquire);
        bool read = !it->read || it->read->done.load(std::memory_order_acquire);
        if (read && it->read) it->request->Advance(0.5f);
        if (it->frame >= _frame || !read) {
            ++it;
            continue;
        }
        // Due requests leave the pending list before any callback runs, because a callback may
        // start another request and so grow that list.
        ready.push_back(std::move(*it));
        it = _pending.erase(it);
    }
    for (Pending& p : ready) {
        std::vector<std::string> errors = std::move(p.errors);
        std::shared_ptr<void> asset;
        if (errors.empty()) {
            // The cache comes first because two requests for one path may both have been read: the
            // first runs the loader, and the second shares its asset.
            if (auto it = _cache.find(CacheKey{p.key, std::type_index(*p.type)}); it != _cache.end()) asset = it->second;
            else if (p.read && !p.read->error.empty()) errors.push_back(p.key + ": " + p.read->error);
            else if (p.read && p.loader) asset = RunLoader(*p.loader, p.key, p.read->bytes, errors, false);
            // Cached when asked but released since: load it now.
            if (!asset && errors.empty()) asset = LoadUntyped(*p.type, p.key, errors);
        }
        // Logged before the call below, which moves the errors away.
        for (const auto& e : errors) Log::Error(e);
        try {
            p.request->Complete(std::move(asset), std::move(errors));
        } catch (const std::exception& e) {
            // A completion callback threw; the other requests still finish.
            Log::Error(p.key + ": exception in a load completion callback: " + e.what());
        } catch (...) {
            Log::Error(p.key + ": exception in a load completion callback");
        }
    }
}

}  // namespace engine
