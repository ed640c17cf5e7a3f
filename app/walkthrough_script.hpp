// A walkthrough: a script of player input and expectations, one step per line. The whole file is
// read and checked before anything runs, so a typo on the last line never wastes a long run.
//
//   tap PATH                         press and release on the object's screen point
//   press PATH                       pointer down on it (stays down)
//   release                          pointer up where it is
//   drag PATH by DX DY [SECONDS]     press, move by (DX, DY) world units over SECONDS (0.5), release
//   drag PATH to TARGET [SECONDS]    press, move onto TARGET's point, release
//   turn PATH about CENTER DEGREES [SECONDS]
//                                    press, move along the arc about CENTER's point by DEGREES
//                                    (positive = counter-clockwise), release
//   key NAME                         press and release a key (back, escape, enter, ...)
//   wait SECONDS                     let game time pass
//   wait until CONDITION [within SECONDS]   step frames until it holds (10 s), else fail
//   expect CONDITION
//   screenshot FILE                  the frame as a player sees it (PNG, relative to the script)
//
// Room steps, for the script of one room:
//   progress completed N             header, before any other step: the run starts from saved
//                                    progress with levels 1..N completed, N + 1 opened and the
//                                    privacy policy accepted (needs a fresh data folder)
//   open level N                     from the menu: Levels, the list dragged until the button
//                                    shows, LevelButtonNNN; waits until the room is playable
//   leave level N                    waits until it is solved and its doors stand open, taps its
//                                    corridor, waits for room N + 1 (opened) or the LastLevel dialog
//   play level N                     plays levelNNN.walk (beside this script) without its pictures
//   play every level                 plays every playable level's script in a row, each room
//                                    entered through the corridor of the one before
// N may be `last`: the last playable level of the level list. `progress completed before last`
// completes every level before it.
//
//   CONDITION: pref KEY = VALUE | screen NAME | dialog NAME | dialog none | active PATH |
//              inactive PATH | position PATH X Y [TOLERANCE] | log TEXT
//
// '#' starts a comment (at the start of a line or after a space); blank lines are ignored. A path
// or file name with spaces goes in double quotes. `log TEXT` and the VALUE of `pref` take the rest
// of the line as written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/key.hpp"

namespace app {

struct WalkCondition {
    enum class Kind { Pref, Screen, Dialog, Active, Inactive, Position, Log };
    Kind kind = Kind::Active;
    std::string path;   // Active, Inactive, Position: the object; Pref: the key
    std::string text;   // Pref: the value as written; Screen, Dialog: the type name ("none"); Log: the text
    float x = 0, y = 0, tolerance = 0.05f;  // Position
};

struct WalkStep {
    enum class Kind {
        Tap, Press, Release, DragBy, DragTo, Turn, Key, Wait, WaitUntil, Expect, Screenshot, OpenLevel, LeaveLevel, PlayLevel,
        PlayEveryLevel, Seed
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string source;  // the step as written, without its comment
    std::string path;    // the object acted on; Screenshot: the file as written
    std::string target;  // DragTo: the target object; Turn: the centre object
    float dx = 0, dy = 0;  // DragBy: world units
    float degrees = 0;     // Turn
    float seconds = 0;     // DragBy, DragTo, Turn: the move's length; Wait; WaitUntil: the time limit
    engine::Key key = engine::Key::None;
    int level = 0;            // OpenLevel, LeaveLevel, PlayLevel: the level's number (1-based), or WALK_LAST_LEVEL
    WalkCondition condition;  // WaitUntil, Expect
    std::uint64_t seed = 0;   // Seed: the game's random draw starts again from this seed
};

struct WalkScript {
    std::string file;  // as named on the command line, for messages
    std::vector<WalkStep> steps;
    // `progress completed N`: the saved progress written into the data folder before the game boots
    // (WALK_LAST_LEVEL: every level before the last playable one).
    std::optional<int> progressCompleted = std::nullopt;
};

struct ParsedWalkScript {
    WalkScript script;
    std::string error;  // "<file>:<line>: <problem>"; empty when the script is good
};

inline constexpr float WALK_DEFAULT_MOVE_SECONDS = 0.5f;
inline constexpr float WALK_DEFAULT_WAIT_LIMIT = 10.0f;
// The longest time a step may take: a day of game time (its frames still fit an int).
inline constexpr float WALK_MAX_SECONDS = 86400.0f;
// The highest level number a room step or the progress header accepts.
inline constexpr int WALK_MAX_LEVEL = 9999;
// `last` in a room step: the last playable level; in the header (`before last`): every level before it.
inline constexpr int WALK_LAST_LEVEL = -1;

// Parses script text; `file` only names it in messages. Screen and dialog names are checked against
// the game's types, key names against the engine's.
ParsedWalkScript ParseWalkScript(const std::string& text, const std::string& file);
// Reads and parses a file; an unreadable file, a folder or anything but a regular file is an error too.
ParsedWalkScript LoadWalkScript(const std::string& path);
// Why `path` cannot be a script ("no such file", "is a folder, not a walkthrough", ...); empty when it can.
std::string WalkScriptFileProblem(const std::string& path);

}  // namespace app
