// The handle of an asynchronous asset load: an AsyncOperation that finishes, on the main thread
// and on a later frame than the one that asked, with the asset or an error.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/async_operation.hpp"

namespace engine {

class AssetManager;

class AssetRequestBase : public AsyncOperation {
public:
    explicit AssetRequestBase(std::string path) : _path(std::move(path)) {}
    const std::string& path() const { return _path; }
    // Every problem, one line each (Error() holds the first).
    const std::vector<std::string>& errors() const { return _errors; }
    const std::shared_ptr<void>& untypedAsset() const { return _asset; }

private:
    friend class AssetManager;
    void Complete(std::shared_ptr<void> asset, std::vector<std::string> errors) {
        _asset = std::move(asset);
        _errors = std::move(errors);
        Finish(_errors.empty() ? std::string() : _errors.front());
    }
    void Advance(float progress) { SetProgress(progress); }

    std::string _path;
    std::shared_ptr<void> _asset;
    std::vector<std::string> _errors;
};

template <class T>
class AssetRequest : public AssetRequestBase {
public:
    using AssetRequestBase::AssetRequestBase;
    // Null until done, and after a failure.
    std::shared_ptr<T> asset() const { return std::static_pointer_cast<T>(untypedAsset()); }
};

}  // namespace engine
