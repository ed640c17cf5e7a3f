// The window: SDL events become plain pointer, key and window records; a real window under an X
// server draws a frame that reads back. Events are fed by hand to a window on SDL's dummy driver.
#include <gtest/gtest.h>

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/platform/sdl_window.hpp"
#include "engine/scene/screen.hpp"
#include "offscreen_scene.hpp"

using namespace engine;
using namespace engine::testing;

namespace {

// Feeds an SdlWindow hand-built SDL events and compares what comes out of its pointer, key and
// window sinks, then checks the frame limiter's arithmetic and the pixels of a real X11 window. In
// the event tests DummyWindow opens the window, Wire hooks up the sinks, and events go in through
// HandleEvent or PollEvents, after which the vectors are read. The sinks capture the address of
// the Recorded object, so it must not be copied or moved once wired. Window state carries over
// from one event to the next, so the order of events within a test matters.
struct Recorded {
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    std::vector<WindowEvent> windows;
    void Wire(SdlWindow& w) {
        w.sinks.pointer = [this](const PointerEvent& e) { pointers.push_back(e); };
        w.sinks.key = [this](const KeyEvent& e) { keys.push_back(e); };
        w.sinks.window = [this](const WindowEvent& e) { windows.push_back(e); };
    }
};

std::unique_ptr<SdlWindow> DummyWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    std::string error;
    auto window = SdlWindow::Create({.title = "test", .width = 540, .height = 960, .vsync = false, .maxFps = 0}, error);
    EXPECT_TRUE(window) << error;
    return window;
}

// SDL_Event is a union, so the coordinates must go into the member that belongs to the type; for a
// motion event the button argument is ignored. Coordinates are whole pixels counted from the top
// left.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
    }
    return e;
}

// Unlike Mouse, this takes positions as fractions from 0 to 1, still with y pointing down. The
// default touch id is an ordinary device; SDL_MOUSE_TOUCHID marks a touch that SDL made from the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
}

// The first window is portrait and as large as the display allows: 90 % of the usable height,
// unless the display is too narrow for that, and never below the window's minimum.
TEST(SdlWindowTest, TheFirstWindowIsPortraitAndNinetyPercentOfTheUsableHeight) {
    struct Case {
        WindowSize usable, expected;
    } cases[] = {
        {{1920, 1050}, {532, 945}},   // a 1080p desktop with a panel
        {{2560, 1400}, {709, 1260}},
        {{1280, 1100}, {557, 990}},
        {{500, 1000}, {450, 800}},    // a tall narrow display: the width limits
        {{300, 300}, {SdlWindow::MIN_WIDTH, SdlWindow::MIN_HEIGHT}},
        {{0, 0}, {540, 960}},          // nothing reported
    };
    for (const Case& c : cases) {
        WindowSize got = FirstWindowSize(c.usable);
        EXPECT_EQ(got.width, c.expected.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(got.height, c.expected.height) << c.usable.width << "x" << c.usable.height;
    }
}

// Expected positions are pixel centres with y turned upwards. A mouse event at (10, 20) in a
// window 960 high becomes x = 10 + 0.5 and y = 960 - 20 - 0.5 = 939.5. The size is asserted first
// because the numbers in the table depend on it.
TEST(SdlWindowTest, PointerEventsArriveInBottomLeftPixels) {
    auto window = DummyWindow();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->width(), 540);
    ASSERT_EQ(window->height(), 960);
    Recorded got;
    got.Wire(*window);

    // Rows run in order on one window, so they build on each other. The second motion has pressed
    // false because the button went up before it. Finger 77 takes slot 0 and 78 takes slot 1; once
    // 77 lifts, 79 gets slot 0 again. Finger 77 lands at 0.25 * 540 = 135 and (1 - 0.75) * 960 =
    // 240.
    struct Case {
        SDL_Event event;
        std::optional<PointerEvent> expected;  // nothing: the event is dropped
    } cases[] = {
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), PointerEvent{PointerPhase::Down, PointerSource::Mouse, 0, {10.5f, 939.5f}, true}},
        {Mouse(SDL_MOUSEMOTION, 0, 959), PointerEvent{PointerPhase::Move, PointerSource::Mouse, 0, {0.5f, 0.5f}, true}},
        {Mouse(SDL_MOUSEBUTTONUP, 539, 0), PointerEvent{PointerPhase::Up, PointerSource::Mouse, 0, {539.5f, 959.5f}, false}},
        {Mouse(SDL_MOUSEMOTION, 100, 100), PointerEvent{PointerPhase::Move, PointerSource::Mouse, 0, {100.5f, 859.5f}, false}},
        {Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), PointerEvent{PointerPhase::Down, PointerSource::Mouse, 1, {5.5f, 954.5f}, true}},
        // SDL's copies of touches as mouse events, and of mouse events as touches, are dropped.
        {Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), std::nullopt},
        {Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), std::nullopt},
        // Fingers get the lowest free slot; positions are fractions of the drawable area.
        {Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f), PointerEvent{PointerPhase::Down, PointerSource::Touch, 0, {135, 240}, true}},
        {Finger(SDL_FINGERDOWN, 78, 1, 0), PointerEvent{PointerPhase::Down, PointerSource::Touch, 1, {540, 960}, true}},
        {Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f), PointerEvent{PointerPhase::Move, PointerSource::Touch, 0, {270, 480}, true}},
        {Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), PointerEvent{PointerPhase::Up, PointerSource::Touch, 0, {270, 480}, false}},
        {Finger(SDL_FINGERDOWN, 79, 0, 1), PointerEvent{PointerPhase::Down, PointerSource::Touch, 0, {0, 0}, true}},
        // A finger that was never down (it went down before the window existed) is ignored.
        {Finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f), std::nullopt},
    };
    for (const Case& c : cases) {
        // Clears the records but not the window's own button and finger state, which later rows
        // rely on.
        got.pointers.clear();
        window->HandleEvent(c.event);
        if (!c.expected) {
            EXPECT_TRUE(got.pointers.empty()) << "event type " << c.event.type;
            continue;
        }
        // An assert, because the next line indexes the first record.
        ASSERT_EQ(got.pointers.size(), 1u) << "event type " << c.event.type;
        const PointerEvent& p = got.pointers[0];
        const PointerEvent& want = *c.expected;
        EXPECT_EQ(p.phase, want.phase);
        EXPECT_EQ(p.source, want.source);
        EXPECT_EQ(p.id, want.id);
        EXPECT_NEAR(p.position.x, want.position.x, 1e-3);
        EXPECT_NEAR(p.position.y, want.position.y, 1e-3);
        EXPECT_EQ(p.pressed, want.pressed) << "event type " << c.event.type;
    }
}

TEST(SdlWindowTest, KeysAndWindowChangesAreReportedOnce) {
    auto window = DummyWindow();
    ASSERT_TRUE(window);
    Recorded got;
    got.Wire(*window);
    World world;
    Screen& screen = world.GetSystem<Screen>();
    window->BindScreen(&screen);
    EXPECT_EQ(screen.width, 540);
    EXPECT_EQ(screen.height, 960);

    window->HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    window->HandleEvent(Key(SDL_KEYDOWN, SDLK_AC_BACK, false, SDL_SCANCODE_AC_BACK));
    window->HandleEvent(Key(SDL_KEYDOWN, SDLK_q, true));
    window->HandleEvent(Key(SDL_KEYUP, SDLK_7));
    window->HandleEvent(Key(SDL_KEYDOWN, SDLK_CAPSLOCK));
    ASSERT_EQ(got.keys.size(), 5u);
    EXPECT_EQ(got.keys[0].key, KeyCode::Escape);
    EXPECT_EQ(got.keys[1].key, KeyCode::Back);
    EXPECT_EQ(got.keys[2].key, KeyCode::Q);
    EXPECT_TRUE(got.keys[2].repeat);
    EXPECT_EQ(got.keys[3].key, KeyCode::Alpha7);
    EXPECT_FALSE(got.keys[3].down);
    EXPECT_EQ(got.keys[4].key, KeyCode::Unknown);
    EXPECT_STREQ(KeyCodeName(KeyCode::Alpha7), "Alpha7");
    EXPECT_STREQ(KeyCodeName(KeyCode::KeypadEnter), "KeypadEnter");

    // Window changes: each reported when the state changes, not for every repeat from SDL.
    got.windows.clear();
    for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                       SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = 0;  // another window's: ignored
        window->HandleEvent(e);
    }
    EXPECT_TRUE(got.windows.empty());
    window->PollEvents();  // what SDL queued when the window opened
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    focus.window.windowID = window->windowId();
    window->HandleEvent(focus);  // a window may open without focus
    got.windows.clear();
    for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                       SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = window->windowId();
        window->HandleEvent(e);
    }
    std::vector<WindowEventKind> kinds;
    for (auto& w : got.windows) kinds.push_back(w.kind);
    EXPECT_EQ(kinds, (std::vector<WindowEventKind>{WindowEventKind::FocusLost, WindowEventKind::Minimized,
                                                   WindowEventKind::Restored, WindowEventKind::FocusGained}));

    // Resizing updates the screen and says so; F11 toggles fullscreen and is not passed on as a key.
    got.windows.clear();
    got.keys.clear();
    window->SetWindowSize(400, 500);
    window->PollEvents();
    EXPECT_EQ(screen.width, 400);
    EXPECT_EQ(screen.height, 500);
    auto resized = std::find_if(got.windows.begin(), got.windows.end(),
                                [](const WindowEvent& e) { return e.kind == WindowEventKind::Resized; });
    ASSERT_NE(resized, got.windows.end());
    EXPECT_EQ(resized->width, 400);
    EXPECT_EQ(resized->height, 500);
    EXPECT_EQ(std::count_if(got.windows.begin(), got.windows.end(),
                            [](const WindowEvent& e) { return e.kind == WindowEventKind::Resized; }), 1);
    bool before = window->fullscreen();
    window->HandleEvent(Key(SDL_KEYDOWN, SDLK_F11));
    window->HandleEvent(Key(SDL_KEYUP, SDLK_F11));
    EXPECT_NE(window->fullscreen(), before);
    EXPECT_EQ(screen.fullScreen, window->fullscreen());
    EXPECT_TRUE(got.keys.empty());

    // Quitting: reported once, and the loop's PollEvents says stop.
    got.windows.clear();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window->HandleEvent(quit);
    window->HandleEvent(quit);
    ASSERT_EQ(got.windows.size(), 1u);
    EXPECT_EQ(got.windows[0].kind, WindowEventKind::QuitRequested);
    EXPECT_FALSE(window->PollEvents());
    window->BindScreen(nullptr);
}

// Times are passed in and nothing sleeps, so the results are exact. The limiter remembers the slot
// it last gave out, so these calls depend on their order.
TEST(SdlWindowTest, FrameLimiterKeepsTheCadence) {
    using namespace std::chrono;
    WindowFrameLimiter limiter(60);
    auto t0 = WindowFrameLimiter::Clock::now();
    auto period = duration_cast<WindowFrameLimiter::Clock::duration>(duration<double>(1.0 / 60));
    EXPECT_EQ(limiter.NextDue(t0), t0);                         // the first frame goes at once
    EXPECT_EQ(limiter.NextDue(t0 + milliseconds(3)), t0 + period);  // early: wait for the slot
    // The slot follows from the previous slot, not from the time of the call: 2 ms past the first
    // period still gives two whole periods, so small delays do not add up.
    EXPECT_EQ(limiter.NextDue(t0 + period + milliseconds(2)), t0 + 2 * period);
    auto late = t0 + 10 * period;                                // far behind: start over, no burst
    EXPECT_EQ(limiter.NextDue(late), late);
    // After the restart, slots are counted from the late frame instead of from t0.
    EXPECT_EQ(limiter.NextDue(late + milliseconds(1)), late + period);
    WindowFrameLimiter unlimited(0);
    EXPECT_EQ(unlimited.NextDue(t0 + milliseconds(1)), t0 + milliseconds(1));
}

// An X server for the duration of a test: the one in DISPLAY, or a private Xvfb on a free
// display number (-displayfd lets the server pick, as xvfb-run -a does).
class XServer {
public:
    // With DISPLAY already set, nothing is started and the destructor has nothing to undo.
    // Otherwise it forks Xvfb and waits for the display number on a pipe; on failure it returns
    // false with the reason in why, and the test is skipped.
    bool Start(std::string& why) {
        if (const char* d = std::getenv("DISPLAY"); d && *d) return true;
        int fds[2];
        if (pipe(fds) != 0) {
            why = "no pipe";
            return false;
        }
        _pid = fork();
        if (_pid == 0) {
            close(fds[0]);
            // The write end stays open across exec, and the server is told its number as text.
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            // Reached when exec fails. _exit skips the exit handlers and stdio buffers copied from
            // the parent, and ending the child closes its write end.
            _exit(127);
        }
        // The parent must drop its copy of the write end, or a server that dies would not show up
        // as end of file and the loop below would sit out its timeout.
        close(fds[1]);
        if (_pid < 0) {
            close(fds[0]);
            why = "cannot fork";
            return false;
        }
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        // Waits up to 10 seconds for each byte. A server on display 99 sends "99" and a newline,
        // which makes DISPLAY ":99"; end of file or a timeout before the first digit leaves number
        // empty.
        while (poll(&p, 1, 10000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            why = "Xvfb did not start";
            return false;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        _ownsDisplay = true;
        return true;
    }
    ~XServer() {
        if (_ownsDisplay) unsetenv("DISPLAY");
        // The check matters: kill with -1 would signal every process the user may signal. waitpid
        // then reaps the child so that no zombie is left.
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }

private:
    pid_t _pid = -1;
    bool _ownsDisplay = false;
};

// Xlib and the GL driver keep allocations of their own past SDL's shutdown (SDL loads them
// dynamically, so the leak checker cannot even name them). Nothing of ours is hidden by this: the
// same engine code runs leak-checked on the dummy driver and offscreen.
struct IgnoreX11Leaks {
#if defined(__SANITIZE_ADDRESS__)
    IgnoreX11Leaks() { __lsan_disable(); }
    ~IgnoreX11Leaks() { __lsan_enable(); }
#else
    // Written out though empty, so that the type is not trivial and compilers do not warn about an
    // unused variable.
    ~IgnoreX11Leaks() {}
#endif
};

TEST(SdlWindowTest, RealWindowDrawsAFrameThatReadsBack) {
    IgnoreX11Leaks ignoreX11Leaks;
    XServer x;
    std::string why;
    if (!x.Start(why)) GTEST_SKIP() << "no X server: " << why;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    std::string error;
    // Left to itself, the first window is as large as the display allows (one window only: the
    // X server may refuse a second connection right after the first closed).
    auto window = SdlWindow::Create({.title = "Roomlock test"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->videoDriver(), "x11");
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const WindowSize first = FirstWindowSize({usable.w, usable.h});
    EXPECT_EQ(window->width(), first.width);
    EXPECT_EQ(window->height(), first.height);
    EXPECT_GT(window->height(), 540);
    window->SetWindowSize(540, 960);
    for (int i = 0; i < 400 && (window->width() != 540 || window->height() != 960); ++i) {
        window->PollEvents();
        SDL_Delay(5);
    }
    ASSERT_EQ(window->width(), 540);
    ASSERT_EQ(window->height(), 960);
    RecordProperty("renderer", window->rendererName());

    World world;
    window->BindScreen(&world.GetSystem<Screen>());
    world.GetSystem<SceneRenderer>().SetDevice(&window->device());
    GameObject& cam = world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();  // 19.2 units tall: 50 px per unit here
    camera.backgroundColor = BACKGROUND.ToColor();
    GameObject& go = world.CreateObject("quadrants");
    go.AddComponent<SpriteRenderer>().SetSprite(LoadTestSprite("quadrants.svg"));
    go.transform().SetLocalScale({4, 4, 1});  // 200 px wide

    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(window->PollEvents());
        world.Step(1.0f / 60.0f);
        auto pixels = window->device().ReadPixels(error);
        ASSERT_TRUE(pixels) << error;
        EXPECT_TRUE(ColorNear(pixels->GetPixel32(220, 430), RED)) << window->rendererName();
        EXPECT_TRUE(ColorNear(pixels->GetPixel32(320, 430), GREEN));
        EXPECT_TRUE(ColorNear(pixels->GetPixel32(220, 530), BLUE));
        EXPECT_TRUE(ColorNear(pixels->GetPixel32(320, 530), YELLOW));
        EXPECT_TRUE(ColorNear(pixels->GetPixel32(20, 20), BACKGROUND));
        window->Present();
    }

    // F11 and back, with no window manager on this server: the screen follows both ways, though
    // no resize event may come, and the window gets its old size back.
    auto& screen = world.GetSystem<Screen>();
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    // The server takes its time on a busy machine: poll until the screen has the size wanted (2 s at most).
    auto pressF11 = [&](int width, int height) {
        window->HandleEvent(Key(SDL_KEYDOWN, SDLK_F11));
        window->HandleEvent(Key(SDL_KEYUP, SDLK_F11));
        for (int i = 0; i < 400 && (screen.width != width || screen.height != height); ++i) {
            window->PollEvents();
            SDL_Delay(5);
        }
    };
    pressF11(display.w, display.h);
    EXPECT_TRUE(window->fullscreen());
    EXPECT_EQ(screen.width, display.w);
    EXPECT_EQ(screen.height, display.h);
    pressF11(540, 960);
    EXPECT_FALSE(window->fullscreen());
    EXPECT_EQ(screen.width, 540);
    EXPECT_EQ(screen.height, 960);
    world.GetSystem<SceneRenderer>().SetDevice(nullptr);
    window->BindScreen(nullptr);
}

}  // namespace
