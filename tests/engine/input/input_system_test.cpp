// Polling keys and the pointer, the frame an event belongs to, and key names.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Feeds synthetic key and pointer events into the input system of a fresh world and polls the
// state after each step. Injected events wait in a queue until the next step applies them, so a
// test injects first, calls Frame and then reads. Down and up flags hold for that one frame, while
// held state and pointer position stay until another event changes them. The last test needs no
// world: it checks the conversion between keys and their names.
class InputSystemTest : public ::testing::Test {
protected:
    InputSystem& input() { return world.GetSystem<InputSystem>(); }
    void Frame() { world.Step(1.0f / 60.0f); }
    World world;
};

TEST_F(InputSystemTest, KeyStateLastsForTheFrameThatHandledIt) {
    input().InjectKeyDown(Key::Space);
    EXPECT_FALSE(input().KeyWentDown(Key::Space)) << "queued until the next frame";
    Frame();
    EXPECT_TRUE(input().KeyWentDown(Key::Space));
    EXPECT_TRUE(input().IsKeyHeld(Key::Space));
    EXPECT_TRUE(input().anyKeyWentDown());
    EXPECT_FALSE(input().KeyWentDown(Key::Escape));
    // A frame without new events clears the down flag but leaves the key held.
    Frame();
    EXPECT_FALSE(input().KeyWentDown(Key::Space));
    EXPECT_TRUE(input().IsKeyHeld(Key::Space));
    input().InjectKeyDown(Key::Space);  // a key repeat
    Frame();
    EXPECT_FALSE(input().KeyWentDown(Key::Space)) << "repeats are not new presses";
    input().InjectKeyUp(Key::Space);
    Frame();
    EXPECT_TRUE(input().KeyWentUp(Key::Space));
    EXPECT_FALSE(input().IsKeyHeld(Key::Space));
    Frame();
    EXPECT_FALSE(input().KeyWentUp(Key::Space));
}

// Both edges are kept although the key ends the frame released, so a quick tap is not lost to code
// that polls once per frame.
TEST_F(InputSystemTest, TapWithinOneFrameIsBothDownAndUp) {
    input().InjectKeyDown(Key::Escape);
    input().InjectKeyUp(Key::Escape);
    input().InjectKeyUp(Key::Return);  // never pressed: ignored
    Frame();
    EXPECT_TRUE(input().KeyWentDown(Key::Escape));
    EXPECT_TRUE(input().KeyWentUp(Key::Escape));
    EXPECT_FALSE(input().IsKeyHeld(Key::Escape));
    EXPECT_FALSE(input().KeyWentUp(Key::Return));
}

TEST_F(InputSystemTest, GameCodeSeesThisFramesInputAndItsOwnInjectionsNextFrame) {
    struct BackWatcher : Component {
        int seen = 0;
        bool inject = true;
        void Update() override {
            InputSystem& in = world().GetSystem<InputSystem>();
            if (in.KeyWentDown(Key::Escape)) ++seen;
            // The frame's events were applied before Update ran, so this one waits in the queue.
            // The first frame therefore sees nothing, the second counts 1, and the third adds
            // nothing because the key is merely held.
            if (inject) in.InjectKeyDown(Key::Escape);
            inject = false;
        }
    };
    auto& watcher = world.CreateObject("watcher").AddComponent<BackWatcher>();
    Frame();
    EXPECT_EQ(watcher.seen, 0);
    Frame();
    EXPECT_EQ(watcher.seen, 1);
    Frame();
    EXPECT_EQ(watcher.seen, 1);
}

TEST_F(InputSystemTest, PointerPolling) {
    input().InjectPointerMove({10, 20});
    Frame();
    EXPECT_EQ(input().pointerPosition(), Vec2(10, 20));
    // Moving the pointer changes its position without pressing it.
    EXPECT_FALSE(input().pointerHeld());
    input().InjectPointerDown({30, 40});
    Frame();
    EXPECT_TRUE(input().pointerWentDown());
    EXPECT_TRUE(input().pointerHeld());
    input().InjectPointerMove({35, 40});
    Frame();
    EXPECT_FALSE(input().pointerWentDown());
    EXPECT_EQ(input().pointerPosition(), Vec2(35, 40));
    input().InjectPointerUp({50, 60});
    Frame();
    EXPECT_TRUE(input().pointerWentUp());
    EXPECT_FALSE(input().pointerHeld());
    // A release carries its own position, so the pointer lands on (50, 60) without a separate
    // move.
    EXPECT_EQ(input().pointerPosition(), Vec2(50, 60));
}

TEST_F(InputSystemTest, BadEventsAreReportedAndDropped) {
    // The messages are expected here, so they are kept off the console while the capture counts
    // them.
    Log::SetStderr(false);
    LogCapture log;
    input().InjectPointerDown({std::nanf(""), 3});
    input().InjectPointerMove({1, INFINITY});
    input().InjectKeyDown(Key::Count);
    input().InjectKeyDown(static_cast<Key>(-4));
    input().InjectKeyUp(Key::None);
    Log::SetStderr(true);
    // No frame has run yet, so an empty queue shows that bad events are refused on injection and
    // not when the queue is processed.
    EXPECT_EQ(input().pendingEventCount(), 0u);
    // One message for the NaN press and one for the infinite move.
    EXPECT_EQ(log.Count("not a finite number"), 2u);
    // Key::Count, -4 and Key::None each give one message.
    EXPECT_EQ(log.Count("unknown key"), 3u);
    Frame();
    EXPECT_FALSE(input().pointerHeld());
    EXPECT_FALSE(input().KeyWentDown(Key::Count));
}

TEST(KeyNames, EveryKeyReadsBackFromItsName) {
    // A key whose name came out as "None" would fail here, because that name does not read back to
    // a key.
    for (int i = 1; i < KEY_COUNT; ++i) {
        Key key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    struct Alias {
        const char* name;
        std::optional<Key> key;
    };
    // Case does not matter, as "f11" and "a" show, and one key may have several names: "escape"
    // and "Back" both give Key::Escape. An unknown name gives nullopt instead of a default key.
    const Alias aliases[] = {
        {"escape", Key::Escape}, {"Back", Key::Escape}, {"7", Key::Digit7}, {"f11", Key::F11},
        {"a", Key::A},           {"Enter", Key::Return}, {"ArrowUp", Key::Up}, {"nope", std::nullopt},
        {"", std::nullopt},      {"None", std::nullopt},
    };
    for (const Alias& a : aliases) EXPECT_EQ(KeyFromName(a.name), a.key) << a.name;
    // A value outside the enum still gets a printable name.
    EXPECT_EQ(KeyName(static_cast<Key>(999)), "None");
}

}  // namespace
