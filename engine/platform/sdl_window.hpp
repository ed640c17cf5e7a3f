// The game's window: SDL2 window plus SDL_Renderer (SDL_RenderGeometry), portrait, as tall as fits
// the display by default (FirstWindowSize), resizable down to MIN_WIDTH x MIN_HEIGHT, windowed or
// fullscreen (F11 toggles), vsync and a 60 fps cap. PollEvents sends pointer and key records and
// window changes (minimised, focus, resize, quit) to the sinks, and keeps a bound Screen's size
// current: the drawable size is read again after every poll, so a change that came without an
// event (fullscreen left without a window manager) still reaches the screen.
//
// Typical loop:
//   auto window = SdlWindow::Create({}, error);
//   window->BindScreen(&world.GetSystem<Screen>());
//   world.GetSystem<SceneRenderer>().SetDevice(&window->device());
//   while (window->PollEvents()) { world.Step(dt); window->Present(); }
#pragma once

#include <memory>
#include <string>

#include "engine/platform/sdl_event_translator.hpp"
#include "engine/platform/sdl_render_device.hpp"
#include "engine/platform/window_events.hpp"
#include "engine/platform/window_frame_limiter.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Screen;
class Texture;

struct WindowSettings {
    std::string title = "Roomlock";
    int width = 0;      // window size in SDL units when windowed; 0: FirstWindowSize of the display
    int height = 0;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    int maxFps = 60;    // 0: no cap
    bool hidden = false;  // tests: make the window without showing it
};

struct WindowSize {
    int width = 0, height = 0;
};

// The first window on a display whose usable area (without panels and docks) is `usable`: portrait
// 9:16, about 90 % of the usable height, and never wider than 90 % of the usable width; never below
// the window's minimum. A display that reports nothing gives 540x960.
WindowSize FirstWindowSize(WindowSize usable);

class SdlWindow {
public:
    static constexpr int MIN_WIDTH = 320;
    static constexpr int MIN_HEIGHT = 360;

    // Starts SDL's video (see ChooseVideoDriver) and opens the window; nullptr with `error` on failure.
    static std::unique_ptr<SdlWindow> Create(const WindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // With no SDL_VIDEODRIVER set and neither DISPLAY nor WAYLAND_DISPLAY, picks SDL's "dummy"
    // driver (otherwise SDL tries an offscreen GL driver). Returns the driver forced, or "".
    static std::string ChooseVideoDriver();

    RenderDevice& device() { return *_device; }
    SdlRenderDevice& sdlDevice() { return *_device; }
    std::string rendererName() const { return _device->rendererName(); }
    std::string videoDriver() const;

    // Where pointer, key and window records go; the app wires input, audio and preferences here.
    WindowEventSinks sinks;

    // Handles every pending event. False once quitting was asked (window closed, SDL_QUIT).
    bool PollEvents();
    // Shows the frame, then waits out the frame cap.
    void Present();
    // Nothing new to show: sleeps for a frame's time or until an event arrives, whichever is first.
    void WaitForFrame();

    // Keeps `screen` (width, height, fullScreen, dpi) current; null unbinds. The screen must stay
    // alive while bound.
    void BindScreen(Screen* screen);

    bool fullscreen() const { return _fullscreen; }
    void SetFullscreen(bool value);
    // The picture the desktop shows for the window (task bar, window switcher).
    bool SetIcon(const Texture& picture, std::string& error);
    void ToggleFullscreen() { SetFullscreen(!_fullscreen); }
    bool minimized() const { return _minimized; }
    bool focused() const { return _focused; }
    bool quitRequested() const { return _quit; }
    void RequestQuit() { _quit = true; }
    bool vsync() const { return _vsync; }

    // Drawable size in pixels.
    int width() const { return _drawableW; }
    int height() const { return _drawableH; }
    void SetWindowSize(int width, int height);

    WindowFrameLimiter& frameLimiter() { return _limiter; }
    unsigned windowId() const { return _windowId; }
    // For tests and tools: handle one SDL event as if it came from the queue.
    void HandleEvent(const SDL_Event& event);

private:
    SdlWindow() = default;
    void RefreshSizes(bool report);
    void Report(WindowEventKind kind);
    void UpdateScreen();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderDevice> _device;
    SdlEventTranslator _translator;
    WindowFrameLimiter _limiter;
    Screen* _screen = nullptr;
    unsigned _windowId = 0;
    int _drawableW = 0, _drawableH = 0;
    int _windowedW = 0, _windowedH = 0;  // the window's size before fullscreen
    bool _fullscreen = false;
    bool _minimized = false;
    bool _focused = true;
    bool _quit = false;
    bool _vsync = false;
};

}  // namespace engine
