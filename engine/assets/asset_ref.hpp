// A field that names an asset by its path under the assets folder and holds the loaded asset.
// Templates set it from a path string ("sprites/door.svg"); the asset stays loaded while any
// AssetRef (or anything else) holds it.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string path, std::shared_ptr<T> asset) : _path(std::move(path)), _asset(std::move(asset)) {}
    // An asset made in code, with no file behind it.
    AssetRef(std::shared_ptr<T> asset) : _asset(std::move(asset)) {}

    const std::string& path() const { return _path; }
    T* get() const { return _asset.get(); }
    T* operator->() const { return _asset.get(); }
    T& operator*() const { return *_asset; }
    const std::shared_ptr<T>& shared() const { return _asset; }
    // True when an asset is loaded.
    explicit operator bool() const { return static_cast<bool>(_asset); }
    // True when no path is set.
    bool empty() const { return _path.empty(); }
    void Reset() {
        _path.clear();
        _asset.reset();
    }

private:
    std::string _path;
    std::shared_ptr<T> _asset;
};

}  // namespace engine
