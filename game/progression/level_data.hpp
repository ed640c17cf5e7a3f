// The saved progress of one door level: its state under "Level{0:D3}.State" (level 7 is
// Level007.State, level 1000 Level1000.State). Level 1 starts Opened, every other level Closed.
//
// States only move forward: Open never lowers a state and Complete is the only way to Completed.
// A stored value outside 0..2 is held as read.
#pragma once

#include <string>

namespace engine {
class Preferences;
}

namespace Game::Data {

class LevelData {
public:
    enum class State : int {
        Closed = 0,     // not reachable yet
        Opened = 1,     // reachable, not solved
        Completed = 2,  // solved
    };

    static constexpr const char* STATE_KEY_FORMAT = "Level{0:D3}.State";

    int id = 0;          // 1-based level number; assigned by GameManager at load, not configured
    std::string path;    // resource path of the level's template; configured, never saved
    State state = State::Closed;

    static std::string StateKey(int levelId);

    // Reads the state, with the default for a fresh installation.
    void Load(const engine::Preferences& store);
    // Writes the state and flushes the store to storage.
    void Save(engine::Preferences& store) const;
    // Completed, saved at once.
    void Complete(engine::Preferences& store);
    // Closed becomes Opened; any state is written again.
    void Open(engine::Preferences& store);
};

}  // namespace Game::Data
