// Event records of the level flow (see game/core/i_event.hpp): who sends them and what GameManager
// does with them. GameManager listens to all of them from the moment it is enabled.
//
//   LoadLevelEvent      a level button (only for a level that is not Closed)  load that level
//   RestartLevelEvent   the pause dialog's Restart                            load the current level again
//   SkipLevelEvent      the pause dialog's Skip, the rewarded dialog's Watch  open the next level, load it
//   CompleteLevelEvent  the corridor, when tapped                              load the next level
//   LeaveLevelEvent     the pause dialog's Menu (outside the hidden objects)  back to the menu
#pragma once

#include "game/core/i_event.hpp"
#include "game/progression/level_data.hpp"

namespace Game {

// A level to load. `level` is a copy of the level's record as the list holds it (its id and path
// are what count); `skip` starts a rewarded video once the gates have closed.
class LoadLevelEvent : public IEvent {
public:
    Data::LevelData level;
    bool skip = false;
};

class RestartLevelEvent : public IEvent {};

class SkipLevelEvent : public IEvent {};

class CompleteLevelEvent : public IEvent {};

class LeaveLevelEvent : public IEvent {};

}  // namespace Game
