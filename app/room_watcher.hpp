// `--watch`: live reloading of the room being played. Four times a second it looks at the files of
// the current room: its template, the templates it includes and every sprite they name. When one
// has changed on disk, the changed files are read again and the room is rebuilt where it stands
// (GameManager::ReloadCurrentRoom). A file that does not load leaves the last good room in place;
// its problems (file and field, as the loaders word them) go to the log and onto a panel over the
// room (templates/managers/watch_error.json) until a later change loads.
//
// Only made for --watch: a normal run never looks at its files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Game {
class LevelController;
}

namespace app {

class RoomWatcher {
public:
    static constexpr int CHECK_FRAMES = 15;
    static constexpr const char* ERROR_PANEL = "templates/managers/watch_error.json";

    explicit RoomWatcher(engine::World& world);
    ~RoomWatcher();
    RoomWatcher(const RoomWatcher&) = delete;
    RoomWatcher& operator=(const RoomWatcher&) = delete;

    // What the frame hook does every CHECK_FRAMES frames.
    void Check();

    // The asset paths of the room watched now (empty with no room loaded).
    std::vector<std::string> files() const;
    // The problem on the panel, empty while none is shown.
    const std::string& problem() const { return _problem; }

private:
    void WatchRoom(Game::LevelController& room);
    void Collect(const std::string& key);
    void Reload(const std::vector<std::string>& changed);
    void Show(const std::string& problem);
    std::filesystem::file_time_type StampOf(const std::string& key) const;

    engine::World& _world;
    int _hook = 0;
    int _frames = 0;
    engine::Weak<Game::LevelController> _room;
    std::string _roomPath;
    std::map<std::string, std::filesystem::file_time_type> _stamps;
    std::string _problem;
    engine::Weak<engine::GameObject> _panel;
};

}  // namespace app
