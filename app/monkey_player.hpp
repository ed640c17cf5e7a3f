// A seeded monkey: random but reproducible player input across the whole game, to find crashes,
// hangs and lost progress that no script thinks of. `roomlock --monkey N [--seed S]`.
//
// Each event is one of: a tap on something that takes pointer input (a button, a room object),
// a tap anywhere, a drag from such an object by a random offset, a turn about it, or a key (back,
// enter, space, a letter or digit); a few frames pass between events. Every ROOM_JUMP_EVENTS
// events it opens a random shipped room the way a level button does, locked or not, so that every
// room of the level list is reached whatever the taps manage (the rooms come from the level list,
// so new rooms are played without changing the monkey). The seed decides whether the privacy
// consent is accepted (the Agree button is tapped) or refused (it is never tapped).
//
// After every event it checks that the game still runs (its managers exist and it did not quit)
// and that no level's saved state went down. It never confirms the quit dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

struct MonkeyResult {
    bool passed = true;
    std::uint64_t seed = 0;
    std::uint64_t events = 0;  // events run
    std::uint64_t frames = 0;
    bool consentAccepted = false;
    std::set<std::string> screens;  // screen types seen
    std::set<std::string> dialogs;  // dialog types seen
    std::set<int> rooms;            // level ids whose room was loaded
    int shippedRooms = 0;           // playable levels in the level list
    std::uint64_t errorsLogged = 0;
    std::string failure;            // what went wrong, when not passed

    // "monkey: seed 7, 1000 events in 5123 frames (85.4 s of game time), consent accepted;
    //  screens Game, Menu; dialogs ...; rooms 5 of 5 (1 2 3 4 5); 0 errors logged"
    std::string Summary() const;
};

class MonkeyPlayer {
public:
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr int ROOM_JUMP_EVENTS = 400;

    // `stepFrame` steps one frame and returns false once the game has quit.
    MonkeyPlayer(engine::World& world, std::uint64_t seed, std::function<bool()> stepFrame);

    MonkeyResult Run(std::uint64_t events);

private:
    bool Frames(int count);
    void OneEvent();
    void Tap(engine::Vec2 at);
    void Drag(engine::Vec2 from, const std::function<engine::Vec2(float)>& along, int moves);
    engine::GameObject* PickTarget();
    bool Allowed(const engine::GameObject& object) const;
    bool QuitDialogShown() const;
    void JumpToRoom();
    void Observe();
    bool CheckProgress();

    engine::World& _world;
    engine::Random _random;
    std::function<bool()> _stepFrame;
    MonkeyResult _result;
    std::vector<int> _savedStates;  // per shipped level, the highest state seen
    bool _quit = false;
};

}  // namespace app
