/*
 * Keeps one level's progress in the preferences store as an integer under a key built from its id,
 * so id has to be assigned before Load or Save.
 */
#include "game/progression/level_data.hpp"

#include "engine/prefs/preferences.hpp"
#include "game/localisation/string_format.hpp"

namespace Game::Data {

std::string LevelData::StateKey(int levelId) { return StringFormat::Format(STATE_KEY_FORMAT, levelId); }

void LevelData::Load(const engine::Preferences& store) {
    // The default stays in memory: Load writes nothing, so a missing key stays missing until the
    // first Save.
    const State fresh = id == 1 ? State::Opened : State::Closed;
    state = static_cast<State>(store.GetInt(StateKey(id), static_cast<int>(fresh)));
}

void LevelData::Save(engine::Preferences& store) const {
    store.SetInt(StateKey(id), static_cast<int>(state));
    store.Flush();
}

void LevelData::Complete(engine::Preferences& store) {
    state = State::Completed;
    Save(store);
}

void LevelData::Open(engine::Preferences& store) {
    if (state == State::Closed) state = State::Opened;
    Save(store);
}

}  // namespace Game::Data
