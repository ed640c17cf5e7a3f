// The rooms of the shipped level list (template paths, in level order), for the benchmarks that
// run once per room. Empty when the list cannot be read.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_manager.hpp"

namespace bench {

inline std::vector<std::string> ShippedRooms() {
    std::ifstream in(engine::AssetManager::DefaultRoot() / "templates" / "managers" / "game.json");
    const nlohmann::json game = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> rooms;
    if (game.is_discarded()) return rooms;
    for (const auto& component : game.value("components", nlohmann::json::array()))
        for (const auto& level : component["fields"].value("levels", nlohmann::json::array()))
            rooms.push_back(level.value("path", ""));
    return rooms;
}

// "level007" for the 7th room: the name the per-room benchmarks are filtered by.
inline std::string LevelName(size_t index) {
    std::string id = std::to_string(index + 1);
    id.insert(0, id.size() < 3 ? 3 - id.size() : 0, '0');
    return "level" + id;
}

}  // namespace bench
