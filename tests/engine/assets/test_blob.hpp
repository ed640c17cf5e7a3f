// A tiny asset type for tests: a file's text. Files starting with "bad" do not load.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_manager.hpp"

namespace test_assets {

struct Blob {
    std::string text;
    static inline int alive = 0;
    Blob(std::string t) : text(std::move(t)) { ++alive; }
    ~Blob() { --alive; }
    Blob(const Blob&) = delete;
    Blob& operator=(const Blob&) = delete;
};

inline void RegisterBlobLoader(engine::AssetManager& manager) {
    manager.RegisterLoader<Blob>({".blob"}, [](engine::AssetLoadContext& ctx) -> std::shared_ptr<Blob> {
        if (ctx.bytes().rfind("bad", 0) == 0) {
            ctx.Error("not a blob (it starts with \"bad\")");
            return nullptr;
        }
        return std::make_shared<Blob>(ctx.bytes());
    });
}

}  // namespace test_assets
