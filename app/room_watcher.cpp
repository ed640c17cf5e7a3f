/*
 * Rebuilds the current room when one of its files gets a new write time. A frame hook calls Check,
 * which either takes fresh stamps for a room it has not seen or compares the stored ones and
 * passes the changed files to Reload. Reload drops cached assets, loads them again and has the
 * game manager rebuild the room only if nothing failed. The stamp map is both the list of watched
 * files and their last known times, so it is replaced whole whenever the room is.
 */
#include "app/room_watcher.hpp"

#include <memory>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/log.hpp"
#include "engine/input/object_screen_point.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_controller.hpp"

namespace app {

namespace {

bool EndsWith(const std::string& s, const char* end) {
    const std::string e(end);
    // The name must be longer than the ending, so a bare ".json" does not count.
    return s.size() > e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

bool IsTemplate(const std::string& key) { return EndsWith(key, ".json"); }
bool IsSprite(const std::string& key) { return EndsWith(key, ".svg") || EndsWith(key, ".png"); }

// Walks the whole document and gathers string values at any depth; object keys are not gathered.
void Strings(const nlohmann::json& value, std::vector<std::string>& out) {
    if (value.is_string()) out.push_back(value.get<std::string>());
    else if (value.is_array() || value.is_object())
        for (const auto& item : value) Strings(item, out);
}

}  // namespace

RoomWatcher::RoomWatcher(engine::World& world) : _world(world) {
    // The hook holds this object's address, so the destructor has to remove it and the class
    // cannot be copied.
    _hook = _world.AddPhaseHook(engine::FramePhase::EndOfFrame, 100, [this] {
        if (++_frames % CHECK_FRAMES == 0) Check();
    });
    engine::Log::Info("Live reload: watching the files of the current room");
}

RoomWatcher::~RoomWatcher() { _world.RemovePhaseHook(_hook); }

std::vector<std::string> RoomWatcher::files() const {
    std::vector<std::string> keys;
    for (const auto& [key, stamp] : _stamps) keys.push_back(key);
    return keys;
}

std::filesystem::file_time_type RoomWatcher::StampOf(const std::string& key) const {
    std::error_code ec;
    auto stamp = std::filesystem::last_write_time(_world.GetSystem<engine::AssetManager>().source().Locate(key), ec);
    // A file that cannot be examined gets the earliest time there is, so its vanishing and its
    // return both show up as changes.
    return ec ? std::filesystem::file_time_type::min() : stamp;
}

// The file and, for a template, every template and sprite it names, transitively.
void RoomWatcher::Collect(const std::string& key) {
    if (_stamps.count(key)) return;
    const engine::AssetSource& source = _world.GetSystem<engine::AssetManager>().source();
    if (!source.Exists(key)) return;
    // The stamp goes in before the contents are followed: templates that name each other then end
    // at the first check instead of recursing forever. It is also taken before the read, so a
    // later write still differs from it.
    _stamps[key] = StampOf(key);
    if (!IsTemplate(key)) return;
    std::string bytes, error;
    if (source.Read(key, bytes, error) != engine::AssetSource::ReadResult::Ok) return;
    // With exceptions turned off, broken JSON comes back as a discarded value. The file itself is
    // already stamped, so mending it is noticed.
    nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
    if (document.is_discarded()) return;  // broken right now: its problems show when it is loaded
    std::vector<std::string> named;
    Strings(document, named);
    for (const std::string& name : named)
        if (IsTemplate(name) || IsSprite(name)) Collect(name);
}

void RoomWatcher::WatchRoom(Game::LevelController& room) {
    _room = &room;
    _roomPath = room.GetLevelData().path;
    _stamps.clear();
    Collect(_roomPath);
}

void RoomWatcher::Check() {
    auto* game = Game::Managers::GameManager::Instance();
    Game::LevelController* room = game ? game->GetCurrentLevelController() : nullptr;
    if (!room) {
        _room.Reset();
        _stamps.clear();
        return;
    }
    // No reload is needed here: the first look at a room only sets the times that later checks
    // compare with.
    if (room != _room.Get()) {
        // Another room (or this one, loaded again): its own files from now on.
        WatchRoom(*room);
        return;
    }
    std::vector<std::string> changed;
    for (auto& [key, stamp] : _stamps) {
        const auto now = StampOf(key);
        if (now == stamp) continue;
        // The new time is stored before the reload is tried, so a file that fails is reported once
        // and not again until it changes once more.
        stamp = now;
        changed.push_back(key);
    }
    if (!changed.empty()) Reload(changed);
}

void RoomWatcher::Reload(const std::vector<std::string>& changed) {
    auto& assets = _world.GetSystem<engine::AssetManager>();
    // Every template of the room is read again (they hold their sprites); of the sprites, the changed ones.
    for (const auto& [key, stamp] : _stamps)
        if (IsTemplate(key)) assets.Forget(key);
    // Problems from all the changed files are gathered before anything is decided, so one save can
    // report several at once. A single entry is enough to keep the rebuild from starting.
    std::vector<std::string> errors;
    for (const std::string& key : changed) {
        engine::Log::Info("Live reload: " + key + " changed");
        if (IsSprite(key)) {
            assets.Forget(key);
            assets.LoadUntyped(typeid(engine::Sprite), key, errors);
        }
    }
    // The cast relies on the type asked for in the same call. A null result without a message gets
    // one of its own below, so it cannot pass for success.
    auto source = std::static_pointer_cast<engine::Template>(assets.LoadUntyped(typeid(engine::Template), _roomPath, errors));
    if (errors.empty() && !source) errors.push_back(_roomPath + ": the room does not load");
    if (errors.empty()) {
        auto* game = Game::Managers::GameManager::Instance();
        if (!game || !game->ReloadCurrentRoom(*source))
            errors.push_back(_roomPath + ": the room does not build (no LevelController, or see the log)");
    }
    if (!errors.empty()) {
        std::string problem;
        for (const std::string& e : errors) {
            engine::Log::Error("Live reload: " + e);
            problem += (problem.empty() ? "" : "\n") + e;
        }
        engine::Log::Error("Live reload: the room stays as it was");
        Show(problem);
        return;
    }
    engine::Log::Info("Live reload: " + _roomPath + " reloaded");
    Show({});
    // The rebuild may have put another controller in place, and the edited templates may name
    // other files, so the room is looked up and stamped afresh.
    if (auto* game = Game::Managers::GameManager::Instance())
        if (Game::LevelController* room = game->GetCurrentLevelController()) WatchRoom(*room);
}

void RoomWatcher::Show(const std::string& problem) {
    _problem = problem;
    engine::GameObject* panel = _panel.Get();
    if (problem.empty()) {
        if (panel) panel->SetActive(false);
        return;
    }
    // The panel is made at the first problem, then hidden and shown again. If it cannot be made,
    // the problem is still kept in _problem and in the log.
    if (!panel) {
        panel = engine::Instantiate(_world, ERROR_PANEL);
        if (!panel) return;
        _panel = panel;
    }
    panel->SetActive(true);
    engine::GameObject* message = engine::FindObjectByPath(_world, panel->name() + "/Panel/Message");
    if (auto* text = message ? message->GetComponent<engine::Text>() : nullptr) text->SetText(problem);
}

}  // namespace app
