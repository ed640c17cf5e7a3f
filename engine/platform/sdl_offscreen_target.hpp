// Headless pictures: SDL's software renderer drawing into a surface in memory, no window and no
// video driver. Used for `--screenshot FILE` in headless runs and by tests that check pixels.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/sdl_render_device.hpp"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class World;

struct HeadlessPictureSettings {
    std::string path;        // the PNG to write
    int frames = 1;          // frames to run; only the last is drawn
    int width = 540;         // the window's size
    int height = 960;
    float deltaTime = 1.0f / 60.0f;
};

// Runs `frames` frames of the world without a window, draws the last one with the software
// renderer at the given size (the Screen system takes that size) and saves it. False with `error`
// for bad settings or an unwritable file; the world's renderer is left without a device.
bool RenderHeadlessPicture(World& world, const HeadlessPictureSettings& settings, std::string& error);

class SdlOffscreenTarget {
public:
    // nullptr with `error` when the size is not positive or SDL cannot make the renderer.
    static std::unique_ptr<SdlOffscreenTarget> Create(int width, int height, std::string& error);
    ~SdlOffscreenTarget();
    SdlOffscreenTarget(const SdlOffscreenTarget&) = delete;
    SdlOffscreenTarget& operator=(const SdlOffscreenTarget&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    SdlRenderDevice& device() { return *_device; }

    // The frame as drawn so far.
    std::shared_ptr<Texture> ReadPixels(std::string& error) { return _device->ReadPixels(error); }
    bool SavePng(const std::string& path, std::string& error);

private:
    SdlOffscreenTarget() = default;
    int _width = 0;
    int _height = 0;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderDevice> _device;
};

}  // namespace engine
