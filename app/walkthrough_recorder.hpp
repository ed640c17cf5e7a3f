// Writes a person's play as a walkthrough (`--record FILE`). It watches the input system, the path
// every mouse and finger event takes, and turns each gesture into one step that names the object
// the finger hit, never a pixel, so the script still plays after the room's props move:
//
//   a press and release in place            tap PATH  (held half a second or more: press, wait, release)
//   a release on the corridor of the room   leave level N
//   a drag that turned the piece dragged    turn PATH about CENTER DEGREES SECONDS
//   a drag ending on an item target         drag PATH to TARGET SECONDS
//   any other drag                          drag PATH by DX DY SECONDS   (world units)
//   a key                                   key NAME
//
// Between steps it writes the waits that put each step on the frame it happened on, counting the
// frames the player itself spends on every step; a run of fixed 1/60 s frames replays exactly.
// After `open level N` and `leave level N` (whose waits depend on loading) the count starts again
// when the next room is playable, as the player's own steps do.
//
//   WalkthroughRecorder recorder(world, 3);   // the run started in room 3 (--level 3), or 0
//   ... frames ...
//   recorder.Save("play.walk", error);        // after every step too, so a crash keeps the play
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/input_system.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class WalkthroughRecorder {
public:
    static constexpr int LONG_PRESS_FRAMES = 30;

    // `startLevel`: the run starts straight in that room (--level), and the script begins as that
    // room's walkthrough does; 0 for a run from the menu, on `progress` (levels 1..N completed, as a
    // walkthrough header writes it) or on the data folder as it is.
    WalkthroughRecorder(engine::World& world, int startLevel, std::optional<int> progress = std::nullopt);
    ~WalkthroughRecorder();
    WalkthroughRecorder(const WalkthroughRecorder&) = delete;
    WalkthroughRecorder& operator=(const WalkthroughRecorder&) = delete;

    // When set, every finished step is written there at once.
    void SetFile(std::filesystem::path file) { _file = std::move(file); }
    // The script so far, ending with the wait up to the last frame stepped.
    std::string Text() const;
    bool Save(const std::filesystem::path& file, std::string& error) const;
    int stepCount() const { return _steps; }

private:
    struct Gesture {
        int pressFrame = 0;
        engine::Vec2 press, last;
        std::string path;                       // the object hit at the press
        engine::Weak<engine::GameObject> hit;
        engine::Weak<engine::GameObject> drag;  // the event system's drag target
        float farthest = 0;                     // pixels from the press
        float swept = 0;                        // degrees about `centre` (turns)
        std::optional<engine::Vec2> centre;     // the drag target's own position on the screen
        float angleAtPress = 0;                 // the drag target's rotation about z at the press
        float turned = 0;                       // the most it has turned from there (degrees)
        std::string centrePath;                 // an object whose screen point is `centre`
        std::string pressPath;                  // for a turn: the object to press instead of the hit one
        bool pressOnCentre = false;             // ... and none was found
        int corridorLevel = 0;                  // pressed on the open corridor of this room
    };

    void OnFrame();
    void OnInput(const engine::InputSystem::Event& e);
    void OnPress(engine::Vec2 at);
    void OnRelease(engine::Vec2 at);
    // Appends a step that takes `frames` frames when played, after the wait that brings it to the frame.
    void Emit(const std::string& step, int frames, int startFrame);
    void Emit(const std::string& step, int frames);
    void SyncOn(int level, bool lastLevelDialog);
    std::string PathOf(const engine::GameObject& object) const;
    void FindTurnCentre(Gesture& g);
    bool Turned(const Gesture& g) const { return g.turned >= 2.0f; }
    float TurnOf(const Gesture& g) const;
    // An object to press for a turn, when the one hit has its point on the centre: the closest one
    // to the real press whose point the finger would land on the same piece from.
    std::string PressPointFor(const Gesture& g) const;
    void Flush() const;

    engine::World& _world;
    int _inputHook = 0;
    int _frameHook = 0;
    int _frame = 0;             // frames begun since recording started
    int _syncFrame = 0;         // the frame whose state the last sync point saw
    int _played = 0;            // frames the steps since the sync take when played
    int _syncLevel = 0;         // waiting for this room to be playable (0: not waiting)
    bool _syncLastLevel = false;
    std::optional<Gesture> _gesture;
    std::vector<std::string> _lines;
    int _steps = 0;
    std::filesystem::path _file;
};

}  // namespace app
