/*
 * Draws with SDL's software renderer into a surface in memory and saves the result as a PNG. A
 * target owns the surface, the renderer on it and the device on that, built in this order and torn
 * down in reverse. The headless run lends its device to the world's scene renderer for one frame.
 */
#include "engine/platform/sdl_offscreen_target.hpp"

#include <SDL.h>

#include "engine/render/image_io.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/screen.hpp"

namespace engine {

// On a failed step the half-built target goes out of scope, and its destructor frees whatever was
// already made.
std::unique_ptr<SdlOffscreenTarget> SdlOffscreenTarget::Create(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "offscreen size must be positive, got " + std::to_string(width) + "x" + std::to_string(height);
        return nullptr;
    }
    std::unique_ptr<SdlOffscreenTarget> t(new SdlOffscreenTarget());
    t->_width = width;
    t->_height = height;
    t->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!t->_surface) {
        error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                " surface: " + SDL_GetError();
        return nullptr;
    }
    t->_renderer = SDL_CreateSoftwareRenderer(t->_surface);
    if (!t->_renderer) {
        error = std::string("cannot make the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    t->_device = std::make_unique<SdlRenderDevice>(t->_renderer);
    return t;
}

// The device frees its textures through the renderer, and the renderer draws into the surface, so
// the order matters.
SdlOffscreenTarget::~SdlOffscreenTarget() {
    _device.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

bool SdlOffscreenTarget::SavePng(const std::string& path, std::string& error) {
    return SaveScreenshot(*_device, path, error);
}

bool RenderHeadlessPicture(World& world, const HeadlessPictureSettings& settings, std::string& error) {
    if (settings.frames < 1) {
        error = "--frames must be at least 1, got " + std::to_string(settings.frames);
        return false;
    }
    if (settings.path.empty()) {
        error = "no file given for the picture";
        return false;
    }
    auto target = SdlOffscreenTarget::Create(settings.width, settings.height, error);
    if (!target) return false;
    world.GetSystem<Screen>().SetSize(settings.width, settings.height);
    SceneRenderer& scene = world.GetSystem<SceneRenderer>();
    RenderDevice* previous = scene.device();
    // Without a device the earlier frames run undrawn: with `frames` at 3, two steps run here and
    // the third is drawn.
    scene.SetDevice(nullptr);
    for (int i = 1; i < settings.frames; ++i) world.Step(settings.deltaTime);
    scene.SetDevice(&target->device());
    world.Step(settings.deltaTime);
    // Must happen before returning, because `target` and its device are destroyed then and the
    // scene would keep a dangling pointer.
    scene.SetDevice(previous);
    return target->SavePng(settings.path, error);
}

}  // namespace engine
