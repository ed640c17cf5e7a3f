/*
 * Opens an SDL window with its renderer and runs the loop's side of it: events in, frames out,
 * sizes kept in step. Create builds window, renderer and device in that order, and the destructor
 * undoes them in reverse. HandleEvent sorts SDL events into window state changes, which go out
 * through Report, and the rest, which go to the translator with the same sinks. Size changes meet
 * in RefreshSizes, which updates the translator, the stored drawable size and the bound screen
 * before it reports.
 */
#include "engine/platform/sdl_window.hpp"

#include "engine/render/texture.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/scene/screen.hpp"

namespace engine {

// Height is settled first and width follows from it. A usable area of 1920x1080 allows 972 by
// height and 3072 by width, so the result is 547x972; 400x1000 allows 900 and 640, giving 360x640.
// The minimums are applied to each side separately at the end, so on a very small display the 9:16
// shape is lost.
WindowSize FirstWindowSize(WindowSize usable) {
    if (usable.width <= 0 || usable.height <= 0) return {540, 960};
    constexpr double SHARE = 0.9;
    double height = SHARE * usable.height;
    height = std::min(height, SHARE * usable.width * 16.0 / 9.0);
    WindowSize size{static_cast<int>(std::lround(height * 9.0 / 16.0)), static_cast<int>(std::lround(height))};
    size.width = std::max(size.width, SdlWindow::MIN_WIDTH);
    size.height = std::max(size.height, SdlWindow::MIN_HEIGHT);
    return size;
}

// Must run before SDL's video starts, since the driver hint is read then. A variable that is set
// but empty counts as not set.
std::string SdlWindow::ChooseVideoDriver() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return "";
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 && *x11) || (wayland && *wayland)) return "";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    return "dummy";
#else
    return "";
#endif
}

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowSettings& settings, std::string& error) {
    // Both sides zero asks for the default size; a single zero, such as 540x0, is refused along
    // with negatives.
    if (settings.width < 0 || settings.height < 0 || (settings.width == 0) != (settings.height == 0)) {
        error = "window size must be positive, got " + std::to_string(settings.width) + "x" +
                std::to_string(settings.height);
        return nullptr;
    }
    ChooseVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    WindowSize size{settings.width, settings.height};
    if (size.width == 0) {
        SDL_Rect usable{};
        // A failed query leaves a zero area, which FirstWindowSize turns into its fixed default.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
        size = FirstWindowSize({usable.w, usable.h});
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags);
    // Video is shut down by hand here because the destructor does so only when a window exists.
    if (!w->_window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->_windowId = SDL_GetWindowID(w->_window);
    SDL_SetWindowMinimumSize(w->_window, MIN_WIDTH, MIN_HEIGHT);
    w->_fullscreen = settings.fullscreen;

    Uint32 rflags = SDL_RENDERER_ACCELERATED;
    if (settings.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    w->_renderer = SDL_CreateRenderer(w->_window, -1, rflags);
    // The software fallback is requested without vsync. SDL's error text is captured before the
    // second attempt can replace it.
    if (!w->_renderer) {
        std::string message = std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software";
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && std::string(driver) == "dummy") Log::Info(message);  // expected without a display
        else Log::Warning(message);
        w->_renderer = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->_renderer) {
        error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window and video
    }
    SDL_RendererInfo info;
    // Records what the renderer really provides, which can differ from the vsync setting.
    if (SDL_GetRendererInfo(w->_renderer, &info) == 0) w->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->_device = std::make_unique<SdlRenderDevice>(w->_renderer);
    w->_limiter.SetMaxFps(settings.maxFps);
    // Silent, as the caller has had no chance to set sinks yet.
    w->RefreshSizes(false);
    Uint32 state = SDL_GetWindowFlags(w->_window);
    w->_minimized = (state & SDL_WINDOW_MINIMIZED) != 0;
    // A hidden window counts as focused from the start, whatever SDL reports.
    w->_focused = (state & SDL_WINDOW_INPUT_FOCUS) != 0 || settings.hidden;
    return w;
}

// The device goes first because its textures belong to the renderer, and the renderer goes before
// its window. Also cleans up after a Create that failed once the window was open.
SdlWindow::~SdlWindow() {
    _device.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::string SdlWindow::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

// Falls back to the window's size when the renderer gives no usable output size. Resized is
// reported only if the drawable size differs from the stored one, so repeated calls with nothing
// new stay quiet.
void SdlWindow::RefreshSizes(bool report) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    if (SDL_GetRendererOutputSize(_renderer, &dw, &dh) != 0 || dw <= 0 || dh <= 0) {
        dw = ww;
        dh = wh;
    }
    // Needs both sizes: SDL gives mouse positions in window units, while drawing is in pixels, and
    // on a high-DPI display these differ.
    _translator.SetSizes(ww, wh, dw, dh);
    bool changed = dw != _drawableW || dh != _drawableH;
    _drawableW = dw;
    _drawableH = dh;
    UpdateScreen();
    if (report && changed) Report(WindowEventKind::Resized);
}

void SdlWindow::UpdateScreen() {
    if (!_screen) return;
    if (_drawableW > 0 && _drawableH > 0) _screen->SetSize(_drawableW, _drawableH);
    _screen->fullScreen = _fullscreen;
    int display = SDL_GetWindowDisplayIndex(_window);
    float ddpi = 0;
    // When the display gives no DPI, the screen keeps its earlier value. With 96 DPI, a window 540
    // wide and a drawable 1080 wide, the result is 192.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_window, &ww, &wh);
        // Pixels per inch of the drawable area.
        _screen->dpi = ww > 0 ? ddpi * static_cast<float>(_drawableW) / static_cast<float>(ww) : ddpi;
    }
}

// Fills in the screen's values at once, so they are right before the first poll.
void SdlWindow::BindScreen(Screen* screen) {
    _screen = screen;
    UpdateScreen();
}

void SdlWindow::SetFullscreen(bool value) {
    // The windowed size is kept: without a window manager, X11 leaves the window at the display's
    // size when fullscreen ends, and nobody else would give the old size back.
    if (value && !_fullscreen) SDL_GetWindowSize(_window, &_windowedW, &_windowedH);
    // On failure the fullscreen flag and the screen stay as they were.
    if (SDL_SetWindowFullscreen(_window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    const bool leaving = _fullscreen && !value;
    _fullscreen = value;
    // Comes after fullscreen has ended, so the size applies to the windowed state. A window
    // created fullscreen has no stored size and is left as SDL makes it.
    if (leaving && _windowedW > 0 && _windowedH > 0) SDL_SetWindowSize(_window, _windowedW, _windowedH);
    RefreshSizes(true);
}

void SdlWindow::SetWindowSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    SDL_SetWindowSize(_window, width, height);
    RefreshSizes(true);
}

void SdlWindow::Report(WindowEventKind kind) {
    if (sinks.window) sinks.window({kind, _drawableW, _drawableH});
}

// Minimised, focus and quit events are reported only when they change the stored flag, so SDL
// sending two events for one change gives one record. After RequestQuit a later quit event is
// therefore silent too. Cases that return keep the event from the translator.
void SdlWindow::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            if (!_quit) {
                _quit = true;
                Report(WindowEventKind::QuitRequested);
            }
            return;
        // Shares the minimised flag with the window events, so going to the background and being
        // minimised count as one state.
        case SDL_APP_WILLENTERBACKGROUND:
            if (!_minimized) {
                _minimized = true;
                Report(WindowEventKind::Minimized);
            }
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            if (_minimized) {
                _minimized = false;
                Report(WindowEventKind::Restored);
            }
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Textures were lost with the device; they upload again on their next draw.
            _device->ReleaseTextures();
            Report(WindowEventKind::Exposed);
            return;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != _windowId) return;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    if (!_minimized) {
                        _minimized = true;
                        Report(WindowEventKind::Minimized);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (_minimized) {
                        _minimized = false;
                        Report(WindowEventKind::Restored);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (_focused) {
                        _focused = false;
                        Report(WindowEventKind::FocusLost);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!_focused) {
                        _focused = true;
                        Report(WindowEventKind::FocusGained);
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // SDL can send both events for one resize; the second finds the size unchanged and
                // reports nothing.
                case SDL_WINDOWEVENT_RESIZED:
                    RefreshSizes(true);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    Report(WindowEventKind::Exposed);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    if (!_quit) {
                        _quit = true;
                        Report(WindowEventKind::QuitRequested);
                    }
                    break;
                default:
                    break;
            }
            return;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11) {
                // Key repeats are ignored, or holding F11 would keep switching back and forth.
                if (!e.key.repeat) ToggleFullscreen();
                return;  // the window's own key
            }
            break;
        case SDL_KEYUP:
            // The release is swallowed as well, so the sinks never see a key go up that did not go
            // down.
            if (e.key.keysym.sym == SDLK_F11) return;
            break;
        default:
            break;
    }
    _translator.Translate(e, sinks);
}

// Empties the queue even after a quit event, so later records still reach the sinks.
bool SdlWindow::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    RefreshSizes(true);
    return !_quit;
}

void SdlWindow::Present() {
    SDL_RenderPresent(_renderer);
    _limiter.Wait();
}

void SdlWindow::WaitForFrame() {
    // At most one frame's time; the frame cap's own schedule is left alone, so input wakes the loop
    // at once and a later Present() paces from then.
    const int fps = _limiter.maxFps();
    // A null event pointer leaves the event queued for the next PollEvents. A cap of 60 waits up
    // to 16 ms; above 1000 the division gives 0 and is raised to 1.
    SDL_WaitEventTimeout(nullptr, fps > 0 ? std::max(1, 1000 / fps) : 1);
}

// The surface borrows the texture's pixels instead of copying them, so the converted texture must
// outlive it; that is why it is held outside the if block. Freeing the surface leaves the pixels
// alone.
bool SdlWindow::SetIcon(const Texture& picture, std::string& error) {
    std::shared_ptr<Texture> wide;
    const Texture* source = &picture;
    if (picture.format() != TextureFormat::RGBA32) {
        wide = picture.Converted(TextureFormat::RGBA32);
        source = wide.get();
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(source->data()), source->width(),
                                                              source->height(), 32, source->pitch(),
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("cannot make the window icon: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowIcon(_window, surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace engine
