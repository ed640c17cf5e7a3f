/*
 * Loads the level list and its rooms into scratch worlds and collects their problems as lines of
 * text. CheckLevelList reads the room paths from the list's GameManager and passes them to
 * CheckRoom, which compares the theme with the included frame and then walks the object tree
 * twice, for tappable colliders and for hints. Problems are gathered rather than thrown, so one
 * run reports as much as it can; a room that fails to load or instantiate ends its own check
 * early. A static registration at the end hooks this into the asset checker.
 */
#include "game/levels/common/room_check.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/asset_source.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/hints_controller.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_controller.hpp"

namespace Game::Levels {

namespace {

// Serves both as the prefix that marks an included template as a frame and as the start of the
// expected path, so the closing slash has to stay.
constexpr const char* FRAME_FOLDER = "templates/rooms/frames/";

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Number(float value) {
    std::ostringstream s;
    // Three significant digits, not three decimals: 0.8999999 prints as 0.9 and 12.345 as 12.3.
    s.precision(3);
    s << value;
    return s.str();
}

// The room's own JSON, read from where the assets come from.
bool ReadTemplateJson(engine::AssetManager& assets, const std::string& path, nlohmann::json& json) {
    std::string bytes, error;
    if (assets.source().Read(path, bytes, error) != engine::AssetSource::ReadResult::Ok) return false;
    // The last argument turns exceptions off: malformed text yields a discarded value, which the
    // next line reports as false.
    json = nlohmann::json::parse(bytes, nullptr, false);
    return !json.is_discarded();
}

// Every "template" a node of the room includes, depth first.
void IncludedTemplates(const nlohmann::json& node, std::vector<std::string>& found) {
    // Stays within this one JSON document: a template included by an included template is not
    // followed. A node's own template is listed before those of its children.
    if (!node.is_object()) return;
    if (auto it = node.find("template"); it != node.end() && it->is_string()) found.push_back(it->get<std::string>());
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) IncludedTemplates(child, found);
}

// One handler of the four kinds on the object is enough. The casts go from Component to the
// handler interfaces, so a component qualifies by what it implements, whatever its type name.
bool TakesPointer(const engine::GameObject& object) {
    for (const auto& c : object.components()) {
        const engine::Component* p = c.get();
        if (dynamic_cast<const engine::IPointerClickHandler*>(p) || dynamic_cast<const engine::IPointerDownHandler*>(p) ||
            dynamic_cast<const engine::IBeginDragHandler*>(p) || dynamic_cast<const engine::IDragHandler*>(p))
            return true;
    }
    return false;
}

std::string PathInRoom(const engine::GameObject& object, const engine::GameObject& room) {
    const std::string full = object.transform().GetPath(), root = room.transform().GetPath();
    if (full == root) return ".";
    // The slash keeps siblings apart: with the root "RoomCheck/Room", "RoomCheck/Room/Door"
    // becomes "Door", while "RoomCheck/Room2" does not match and is returned in full.
    return full.rfind(root + "/", 0) == 0 ? full.substr(root.size() + 1) : full;
}

// Walks the whole subtree. An object's colliders are measured when that same object takes pointer
// input; a collider on a child of a handler is judged by the child's own components. room is
// passed down unchanged because paths are written relative to it.
void CheckTappables(const engine::GameObject& object, const engine::GameObject& room, const std::string& file,
                    std::vector<std::string>& lines) {
    if (TakesPointer(object)) {
        for (const engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
            const engine::Rect box = collider->bounds();
            const std::string where = file + ": " + PathInRoom(object, room) + ": " + std::string(collider->TypeName());
            // A hair's tolerance: 0.9 written in a template may read back as 0.8999999.
            if (box.width < FINGERTIP - 1e-4f || box.height < FINGERTIP - 1e-4f)
                lines.push_back(where + ": " + Number(box.width) + " x " + Number(box.height) +
                                " units is smaller than a fingertip (" + Number(FINGERTIP) + " x " + Number(FINGERTIP) + ")");
            // A view or panel as tall as the whole playable area reaches under the bar by design;
            // anything smaller must stay clear of it.
            const bool coversTheRoom = box.height >= PLAYABLE_HEIGHT;
            // The bar's top is at -9.6 + 2.6 = -7 and PLAYABLE_HEIGHT is 8.4 + 7 = 15.4. A
            // collider 2 units tall with its lower edge at -7.5 is reported, one 16 units tall is
            // not, and an edge exactly at -7 passes.
            if (box.y < INVENTORY_BAR_TOP && !coversTheRoom)
                lines.push_back(where + ": its lower edge (y " + Number(box.y) + ") is under the inventory bar (top at y " +
                                Number(INVENTORY_BAR_TOP) + ")");
        }
    }
    for (const engine::Transform* child : object.transform().children())
        CheckTappables(child->gameObject(), room, file, lines);
}

void CheckHintsRegistered(const engine::GameObject& object, const engine::GameObject& room, const std::string& file,
                          std::vector<std::string>& lines) {
    if (object.GetComponent<Hints::HintAdapter>()) {
        const engine::Transform* parent = object.transform().parent();
        // Looks one level up and no further. A hint on the room's root is reported too, since its
        // parent is the bare holder.
        if (!parent || !parent->gameObject().GetComponent<Hints::HintsController>())
            lines.push_back(file + ": " + PathInRoom(object, room) +
                            ": HintAdapter: not registered (a hint must be a direct child of the object with the "
                            "room's HintsController)");
    }
    for (const engine::Transform* child : object.transform().children())
        CheckHintsRegistered(child->gameObject(), room, file, lines);
}

}  // namespace

std::vector<std::string> CheckRoom(engine::AssetManager& assets, const std::string& roomPath) {
    std::vector<std::string> lines;
    auto room = assets.Load<engine::Template>(roomPath);
    if (!room) {
        lines.push_back(roomPath + ": the room template does not load");
        return lines;
    }
    // Placed as the level flow places it, under an inactive holder: no hook runs.
    engine::World scratch;
    engine::GameObject& holder = scratch.CreateObject("RoomCheck");
    holder.SetActive(false);
    // The bar limit is a fixed world height, so collider bounds can be compared with it only after
    // the holder has been moved to the room's place.
    holder.transform().SetPosition(Managers::GameManager::ROOM_POSITION);
    engine::GameObject* copy = engine::Instantiate(scratch, *room, &holder.transform());
    if (!copy) {
        lines.push_back(roomPath + ": the room does not instantiate");
        return lines;
    }
    const auto* controller = copy->GetComponent<LevelController>();
    if (!controller) {
        lines.push_back(roomPath + ": .: LevelController component is required!");
    } else {
        const std::string theme = LevelController::LevelTypeName(controller->type);
        nlohmann::json json;
        std::vector<std::string> included;
        // The JSON is read besides the instantiated copy because the check needs the names of the
        // included files. If it cannot be read, included stays empty and the room is reported as
        // having no frame.
        if (ReadTemplateJson(assets, roomPath, json)) IncludedTemplates(json, included);
        std::vector<std::string> frames;
        for (const auto& t : included)
            if (t.rfind(FRAME_FOLDER, 0) == 0) frames.push_back(t);
        // For example, a theme named Stone expects templates/rooms/frames/stone.json. The
        // comparison below is exact, so a frame path in another letter case counts as a mismatch.
        const std::string expected = std::string(FRAME_FOLDER) + Lower(theme) + ".json";
        if (frames.empty())
            lines.push_back(roomPath + ": .: LevelController.type: the room includes no frame (expected " + expected + ")");
        // Each frame that differs gets its own line, even when the expected one is included as
        // well.
        for (const auto& frame : frames)
            if (frame != expected)
                lines.push_back(roomPath + ": .: LevelController.type: the theme " + theme + " differs from the frame " +
                                frame + " (expected " + expected + ")");
    }
    CheckTappables(*copy, *copy, roomPath, lines);
    CheckHintsRegistered(*copy, *copy, roomPath, lines);
    scratch.DestroyImmediate(copy);
    return lines;
}

std::vector<std::string> CheckLevelList(engine::AssetManager& assets, const std::string& listPath) {
    std::vector<std::string> lines;
    auto list = assets.Load<engine::Template>(listPath);
    if (!list) return lines;  // the file pass reports why
    engine::World scratch;
    engine::GameObject& holder = scratch.CreateObject("LevelListCheck");
    holder.SetActive(false);
    engine::GameObject* copy = engine::Instantiate(scratch, *list, &holder.transform());
    const auto* manager = copy ? copy->GetComponent<Managers::GameManager>() : nullptr;
    if (!manager) return lines;
    // As configured: the manager has not woken, so nothing is cut to the list yet.
    const int listed = manager->GetLevelsTotal();
    // A limit equal to the count passes: 10 with 10 levels listed is fine, 11 is reported.
    if (manager->maxLevelId > listed)
        lines.push_back(listPath + ": .: GameManager.maxLevelId: " + std::to_string(manager->maxLevelId) +
                        " is more than the " + std::to_string(listed) +
                        " levels listed (leave it out to play every listed level)");
    else if (manager->maxLevelId < Managers::GameManager::EVERY_LISTED_LEVEL)
        lines.push_back(listPath + ": .: GameManager.maxLevelId: must not be negative");
    std::vector<std::string> paths;
    // Copied out because the manager belongs to the copy, which is destroyed before the rooms are
    // checked.
    for (const auto& level : manager->levels) paths.push_back(level.path);
    scratch.DestroyImmediate(copy);
    for (size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].empty()) {
            // Levels are numbered from 1 in the message: index 0 is reported as level 1. The
            // remaining entries are still checked.
            lines.push_back(listPath + ": .: GameManager.levels: level " + std::to_string(i + 1) + " names no room");
            continue;
        }
        // A room listed twice is checked twice, and its lines then appear twice.
        for (auto& line : CheckRoom(assets, paths[i])) lines.push_back(std::move(line));
    }
    return lines;
}

namespace {

// `roomlock --check-assets` checks the shipped level list and every room on it.
const bool ROOM_CHECK_REGISTERED = engine::AssetChecker::AddCheck(
    "rooms", [](engine::AssetManager& assets, const engine::AssetChecker::Reporter& report) {
        // With no path given, this checks LEVEL_LIST_TEMPLATE.
        for (auto& line : CheckLevelList(assets)) report(std::move(line));
    });

}  // namespace

}  // namespace Game::Levels
