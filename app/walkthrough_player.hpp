// Plays a parsed walkthrough against a running world the way a player would: pointer and key
// events go in through the InputSystem (the window's own path) and frames of 1/60 s pass between
// them; a pointer move is spread over the move's frames, so the event system's drag threshold and
// drag events work as under a finger. The player never calls game code. For its expectations it
// reads state only: the preference store, the interface manager's screen and top dialog, objects
// in the world and the log.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/walkthrough_script.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"

namespace engine {
class World;
}

namespace app {

struct WalkResult {
    bool passed = false;
    int steps = 0;       // steps completed
    int frames = 0;      // frames stepped
    std::string failure; // "<file>:<line>: <step>: expected <...>, found <...>"
};

class WalkthroughPlayer {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    // How the run advances and draws. By default a frame is world.Step(FRAME); a screenshot makes
    // the next frame draw to an offscreen picture of the screen's size and saves it.
    struct Host {
        // One frame; false once the game has quit (the player quit it, or closed the window).
        std::function<bool()> stepFrame;
        // Steps one frame that is drawn and saved at `path`; false with `error`.
        std::function<bool(const std::string& path, std::string& error)> screenshot;
    };

    // The log is watched from here on: construct the player before the scene boots so that `log`
    // conditions see the start-up lines too. Relative screenshot files go under `scriptFolder`.
    WalkthroughPlayer(engine::World& world, WalkScript script, std::filesystem::path scriptFolder);
    WalkthroughPlayer(engine::World& world, WalkScript script, std::filesystem::path scriptFolder, Host host);

    // Replaces how frames are stepped and drawn (a window, say); empty members keep the default.
    void SetHost(Host host);
    // The run started straight in this room (--level): `open level` of it only waits until it is playable.
    void SetStartLevel(int level) { _startLevel = level; }
    // `leave level` ends the run as soon as the room is solved and its doors stand open, before the
    // corridor tap (pictures of solved rooms).
    void SetStopWhenSolved(bool stop) { _stopWhenSolved = stop; }

    // Runs every step in order and stops at the first that fails. A step that needs frames after
    // the game has quit fails too.
    WalkResult Run();

    // The one-line account of a passed run.
    static std::string Summary(const WalkScript& script, const WalkResult& result);
    // What `open level N` waits for: room N shown and playable (gates open, no advertisement over it).
    static bool RoomPlayable(engine::World& world, int level);

private:
    struct Outcome {
        bool ok = true;
        std::string expected;
        std::string found;
    };
    Outcome Perform(const WalkStep& step);
    Outcome Check(const WalkCondition& condition);
    Outcome PointOf(const std::string& path, engine::Vec2& screen);
    // Logs when the step's object is not what the finger would land on (something covers it).
    void NoteCoveredPoint(const WalkStep& step, engine::Vec2 at);
    Outcome Gesture(const WalkStep& step, engine::Vec2 from, const std::function<engine::Vec2(float)>& along);
    // Steps frames until `check` holds, for `seconds` at most; its last outcome says what was missing.
    Outcome WaitFor(const std::function<Outcome()>& check, float seconds);
    // The room steps (walkthrough_room_steps.cpp).
    Outcome OpenLevel(const WalkStep& step);
    Outcome LeaveLevel(const WalkStep& step);
    Outcome ScrollIntoView(const WalkStep& step, const std::string& buttonPath);
    Outcome TapAt(const WalkStep& step, const std::string& path);
    Outcome MenuSettled();
    Outcome RoomShown(int level) { return RoomShownIn(_world, level); }
    Outcome EnterRoom(const WalkStep& step, int level);
    static Outcome RoomShownIn(engine::World& world, int level);
    Outcome PlayLevel(const WalkStep& step, int level, bool chained);
    Outcome PlayEveryLevel(const WalkStep& step);
    // A room step's level: its number, or the last playable level for `last`.
    int LevelOf(const WalkStep& step) const;
    bool Frames(int count);  // false when the game quit before they all ran
    static int FramesFor(float seconds);

    engine::World& _world;
    WalkScript _script;
    std::filesystem::path _folder;
    Host _host;
    engine::LogCapture _log{engine::LogLevel::Debug};
    int _frames = 0;
    bool _quit = false;          // the host reported that the game has quit
    bool _missedFrames = false;  // a step wanted frames after that
    std::string _playedFailure;  // the failure line of a played level's script, reported as it is
    bool _playing = false;       // inside a level's script played by `play`: no pictures, no nesting
    bool _chained = false;       // ... after the level before it: its room comes through the corridor
    int _startLevel = 0;         // the room the run started in (--level), 0 for the menu
    int _leftInto = 0;           // the room the last `leave level` brought through its corridor
    bool _stopWhenSolved = false;
    bool _stopped = false;       // a `leave level` found its room solved and ended the run there
};

}  // namespace app
